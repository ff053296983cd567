# The sounds in a recording that sox prints as text (-t dat, one channel): each run of
# samples of at least the amplitude "schwelle" (of full scale 1.0), where gaps shorter
# than "luecke" seconds belong to the sound, as a line "START LENGTH" in seconds.
/^;/ { next }
{
    v = $2 < 0 ? -$2 : $2
    if (v < schwelle) next
    if (!im_ton || $1 - letzt > luecke) {
        if (im_ton) printf "%.3f %.3f\n", anfang, letzt - anfang
        anfang = $1
        im_ton = 1
    }
    letzt = $1
}
END { if (im_ton) printf "%.3f %.3f\n", anfang, letzt - anfang }

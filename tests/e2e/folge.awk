# A sequence of sounds checked against its requests: the sounds heard ("START LENGTH"
# lines on stdin), "zeiten" the wall-clock times of the requests (space-separated) and
# "s" the length of one sound. Every request must be heard as one whole sound (length
# within 30 ms of s) whose distance from the first sound heard is that of its request
# from the first request, within "grenze" seconds (default 0.060: a virtual machine's
# scheduler alone can shift one sound by 50 ms; the goal is 20 ms, and the line says
# whether it was met). Prints the count heard and the largest timing error; fails when
# a check fails.
{ start[NR] = $1; laenge[NR] = $2 }
END {
    n = split(zeiten, z, " ")
    ganz = 0
    for (i = 1; i <= NR; i++) {
        x = laenge[i] - s
        if (x < 0) x = -x
        if (x <= 0.030) ganz++
    }
    fehler = 0
    for (i = 2; i <= n && i <= NR; i++) {
        x = (start[i] - start[1]) - (z[i] - z[1])
        if (x < 0) x = -x
        if (x > fehler) fehler = x
    }
    if (grenze == "") grenze = 0.060
    printf "%d of %d heard, %d whole, timing off by at most %d ms (%s the 20 ms goal)", NR, n, ganz, fehler * 1000 + 0.5, fehler <= 0.020 ? "within" : "outside"
    exit !(n > 0 && NR == n && ganz == n && fehler <= grenze)
}

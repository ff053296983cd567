# Reads the 421 x 500 board as raw RGB rows (od -An -v -tu1 -w1263, one pixel row a
# line) and prints for each point: its number, the mean brightness of its centre (9 x 9
# pixels) and the share of bright grey pixels in the ring 13 to 17 pixels around it.
# Variable koord: "x1,y1 x2,y2 ..." the top-left corners of the 46 x 46 squares.
BEGIN {
    n = split(koord, paare, " ")
    for (p = 1; p <= n; p++) {
        split(paare[p], xy, ",")
        cx[p] = xy[1] + 23
        cy[p] = xy[2] + 23
    }
    innen = 4; r1 = 13; r2 = 17
}
{
    y = NR - 1
    for (p = 1; p <= n; p++) {
        dy = y - cy[p]
        if (dy < -r2 || dy > r2) continue
        for (x = cx[p] - r2; x <= cx[p] + r2; x++) {
            dx = x - cx[p]
            r = $(3 * x + 1); g = $(3 * x + 2); b = $(3 * x + 3)
            if (dx >= -innen && dx <= innen && dy >= -innen && dy <= innen) {
                mitte[p] += (r + g + b) / 3; nm[p]++
            }
            d2 = dx * dx + dy * dy
            if (d2 >= r1 * r1 && d2 <= r2 * r2) {
                nr[p]++
                lo = r; if (g < lo) lo = g; if (b < lo) lo = b
                hi = r; if (g > hi) hi = g; if (b > hi) hi = b
                if (lo >= 170 && hi - lo <= 40) hell[p]++
            }
        }
    }
}
END {
    for (p = 1; p <= n; p++)
        printf "%d %d %.2f\n", p, mitte[p] / nm[p], hell[p] / nr[p]
}

# Reads "x y grey" lines of a picture of text and prints the bands of rows that hold
# dark pixels (grey below 100), one band a line: top bottom left right.
$3 < 100 {
    if (!($2 in links) || $1 < links[$2]) links[$2] = $1
    if (!($2 in rechts) || $1 > rechts[$2]) rechts[$2] = $1
}
$2 > unten { unten = $2 }
END {
    offen = 0
    for (y = 0; y <= unten + 1; y++) {
        if (y in links) {
            if (!offen) { offen = 1; oben = y; l = links[y]; r = rechts[y] }
            if (links[y] < l) l = links[y]
            if (rechts[y] > r) r = rechts[y]
        } else if (offen) {
            offen = 0
            print oben, y - 1, l, r
        }
    }
}

#!/usr/bin/env bash
# The program's texts and their translations.
#   texte.sh aktualisiere   brings every translations/lindenhof_*.ts up to date with the
#                           code (new texts appear unfinished, texts gone are dropped)
#   texte.sh pruefe         fails when a text the code shows is missing from a .ts file,
#                           a .ts holds a text the code no longer has, or a text is left
#                           untranslated
# The code marks its texts with tr(), QCoreApplication::translate(), and in the rooms
# without Qt with LH_TEXT (stored texts) and Uebersetzt (shown ones).
set -euo pipefail
cd "$(dirname "$0")/.."
LUPDATE=${LUPDATE:-$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}
optionen=(-silent -no-obsolete -locations absolute -extensions cpp,h
          -tr-function-alias "translate+=Uebersetzt,QT_TRANSLATE_NOOP+=LH_TEXT")

aktualisiere() {
    for ts in translations/lindenhof_*.ts; do
        "$LUPDATE" "${optionen[@]}" src -ts "$ts"
    done
}

pruefe() {
    local tmp fehler=0
    tmp=$(mktemp -d)
    trap 'rm -rf "$tmp"' RETURN
    for ts in translations/lindenhof_*.ts; do
        cp "$ts" "$tmp/$(basename "$ts")"
        "$LUPDATE" "${optionen[@]}" src -ts "$tmp/$(basename "$ts")"
        # The places in the code may move; the texts and their translations may not.
        if ! diff <(grep -v '<location' "$ts") <(grep -v '<location' "$tmp/$(basename "$ts")") \
                >"$tmp/unterschied"; then
            echo "$ts: nicht auf dem Stand des Codes (scripts/texte.sh aktualisiere):"
            grep -E '^[<>].*<source>' "$tmp/unterschied" | head -20
            fehler=1
        fi
        local offen
        offen=$(grep -c 'type="unfinished"' "$ts" || true)
        if [ "$offen" != 0 ]; then
            echo "$ts: $offen Texte ohne Übersetzung"
            grep -B3 'type="unfinished"' "$ts" | grep '<source>' | head -20
            fehler=1
        fi
    done
    return "$fehler"
}

case "${1:-}" in
    aktualisiere) aktualisiere ;;
    pruefe) pruefe ;;
    *) echo "Aufruf: $0 aktualisiere|pruefe" >&2; exit 2 ;;
esac

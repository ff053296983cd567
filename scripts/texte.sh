#!/usr/bin/env bash
# The program's texts and their translations.
#   texte.sh aktualisiere   brings every translations/lindenhof_*.ts up to date with the
#                           code (new texts appear unfinished, texts gone are dropped)
#   texte.sh neu CODE       begins the translation into the language CODE ("fr", "pt_BR"):
#                           translations/lindenhof_CODE.ts with every text unfinished
#   texte.sh pruefe         fails when a text the code shows is missing from a .ts file,
#                           a .ts holds a text the code no longer has, or a text is left
#                           untranslated
# The code marks its texts with tr(), QCoreApplication::translate(), and in the rooms
# without Qt with LH_TEXT (stored texts) and Uebersetzt (shown ones). The headers are
# found from src/ as the code includes them: only then does lupdate know a class's
# namespace, and tr() looks its texts up under "lindenhof::TKlasse".
set -euo pipefail
cd "$(dirname "$0")/.."
LUPDATE=${LUPDATE:-$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}
# -I src: the includes ("hauptfenster/mainform.h") are found, so a class's tr() texts
# go under the name Qt asks with at run time, its namespace in front
# ("lindenhof::TMainform"); without them they would go under the bare class name and
# never be found.
optionen=(-silent -no-obsolete -locations absolute -extensions cpp,h -I src
          -tr-function-alias "translate+=Uebersetzt,QT_TRANSLATE_NOOP+=LH_TEXT")

aktualisiere() {
    for ts in translations/lindenhof_*.ts; do
        "$LUPDATE" "${optionen[@]}" src -ts "$ts"
    done
}

neu() {
    local code=$1 ts="translations/lindenhof_$1.ts"
    [[ $code =~ ^[a-z]{2,3}(_[A-Z]{2})?$ ]] || { echo "kein Sprachcode: $code" >&2; exit 2; }
    [ ! -e "$ts" ] || { echo "$ts gibt es schon" >&2; exit 2; }
    "$LUPDATE" "${optionen[@]}" -source-language de_DE -target-language "$code" src -ts "$ts"
    echo "$ts angelegt"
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
    neu) neu "${2:-}" ;;
    pruefe) pruefe ;;
    *) echo "Aufruf: $0 aktualisiere|neu CODE|pruefe" >&2; exit 2 ;;
esac

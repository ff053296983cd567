#include <gtest/gtest.h>

#include "rules/uebersetzer.h"

namespace lindenhof {
namespace {

TEST(Einsetzen, SetztDieWerteWoDieVorlageSieNennt) {
    struct Fall {
        const char* vorlage;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"%1 hat gewonnen", "Anna hat gewonnen"},
        {"%2 beats %1", "Bert beats Anna"},  // a translation may turn the order round
        {"100 % von %1", "100 % von Anna"},  // a bare % stays
        {"%3 fehlt", "%3 fehlt"},            // no third value: the mark stays
        {"Ende %", "Ende %"},
        {"%1%2", "AnnaBert"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Einsetzen(f.vorlage, {"Anna", "Bert"}), f.erwartet) << f.vorlage;
}

TEST(Uebersetzer, DeutschIstDieQuelleSelbst) {
    EXPECT_EQ(Deutsch().Uebersetzt("Regeln", "Bitte wähle\r\rein Feld & mehr"),
              "Bitte wähle\r\rein Feld & mehr");
    EXPECT_EQ(Dezimalzeichen(Deutsch()), ",");
}

}  // namespace
}  // namespace lindenhof

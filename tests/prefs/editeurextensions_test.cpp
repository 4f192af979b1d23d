/*
 * Tests EditeurExtensions, which edits a caller's TableExt in place. liste and nombre read entries
 * up to the first blank name, and supprime shifts later slots up and clears the vacated one.
 * stocke either updates the selected entry's type, program and creation flag, or files a new
 * extension in the next free slot, reporting a Refus. Each test starts from cinq: five filled
 * slots in a ten-slot table.
 */
#include "prefs/editeurextensions.h"

#include <gtest/gtest.h>

namespace {

// Fills slots 0–4 with .doc to .xls, programs /bin/p0 to /bin/p4 and types "Type 0" to "Type 4",
// with ExtCreation true for even i (0, 2 and 4).
TableExt cinq() {
    TableExt t;
    const char* noms[] = {".doc", ".txt", ".odt", ".pdf", ".xls"};
    for (int i = 0; i < 5; ++i)
        t[static_cast<std::size_t>(i)] = {noms[i], QString("/bin/p%1").arg(i),
                                          QString("Type %1").arg(i), i % 2 == 0};
    return t;
}

TEST(EditeurExtensions, ListStopsAtTheFirstBlankExtension) {
    TableExt t = cinq();
    // A name of only spaces counts as blank, so the list ends before slot 2 even though slots 3
    // and 4 stay filled.
    t[2].ExtNom = "  ";
    EXPECT_EQ(EditeurExtensions(t).liste(), (QStringList{".doc", ".txt"}));
}

TEST(EditeurExtensions, DeleteMovesTheLaterSlotsUp) {
    TableExt t = cinq();
    EditeurExtensions e(t);
    ASSERT_TRUE(e.supprime(2));
    EXPECT_EQ(e.liste(), (QStringList{".doc", ".txt", ".pdf", ".xls"}));
    // e writes through to t: .pdf's program moved from slot 3 into slot 2, and slot 4 was emptied.
    EXPECT_EQ(t[2].ExtProgramme, "/bin/p3");
    EXPECT_EQ(t[4].ExtNom, "");

    TableExt plein;
    for (std::size_t i = 0; i < plein.size(); ++i)
        plein[i] = {QString(".e%1").arg(i), "p", "t", true};
    // Deleting slot 9 of a full table shifts nothing; that slot is simply cleared, including its
    // ExtCreation flag.
    ASSERT_TRUE(EditeurExtensions(plein).supprime(9));
    EXPECT_EQ(plein[8].ExtNom, ".e8");
    EXPECT_EQ(plein[9].ExtNom, "");
    EXPECT_FALSE(plein[9].ExtCreation);

    // With no entry selected (or one past the list) nothing is deleted.
    EXPECT_FALSE(e.supprime(-1));
    EXPECT_FALSE(e.supprime(4));
    EXPECT_EQ(e.nombre(), 4);
}

TEST(EditeurExtensions, StoreIntoTheSelectedEntryKeepsItsName) {
    TableExt t = cinq();
    // With index 1 selected, the typed name ".autre" is ignored and the entry keeps ".txt".
    const auto r = EditeurExtensions(t).stocke(1, ".autre", " Note\n", "/bin/ed\r\n", true);
    EXPECT_EQ(r.refus, EditeurExtensions::Refus::Aucun);
    EXPECT_EQ(r.position, 1);
    EXPECT_EQ(t[1].ExtNom, ".txt");
    EXPECT_EQ(t[1].ExtType, " Note"); // as typed, less the line break
    EXPECT_EQ(t[1].ExtProgramme, "/bin/ed");
    EXPECT_TRUE(t[1].ExtCreation);
}

TEST(EditeurExtensions, NewExtensions) {
    struct Cas {
        const char* tape;
        EditeurExtensions::Refus refus;
        int position;
        const char* stocke;
    };
    // ".PDF" matches the existing ".pdf" in slot 3 regardless of case. Names that are blank after
    // trimming are refused and leave slot 5 empty.
    const Cas cas[] = {
        {" .md ", EditeurExtensions::Refus::Aucun, 5, ".md"},
        {"md", EditeurExtensions::Refus::Aucun, 5, ".md"},       // the dot is added
        {".PDF", EditeurExtensions::Refus::Aucun, 3, ".pdf"},    // already listed: that entry
        {"  ", EditeurExtensions::Refus::SansExtension, -1, ""}, // nothing to list it by
        {"\r\n", EditeurExtensions::Refus::SansExtension, -1, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.tape);
        TableExt t = cinq();
        const auto r = EditeurExtensions(t).stocke(-1, c.tape, "T", "P", false);
        EXPECT_EQ(r.refus, c.refus);
        EXPECT_EQ(r.position, c.position);
        if (r.position >= 0) {
            EXPECT_EQ(t[static_cast<std::size_t>(r.position)].ExtNom, c.stocke);
            EXPECT_EQ(t[static_cast<std::size_t>(r.position)].ExtType, "T");
        } else {
            EXPECT_EQ(EditeurExtensions(t).nombre(), 5);
            EXPECT_EQ(t[5].ExtType, "");
        }
    }
}

// Two new extensions in a row take two slots; an eleventh is refused.
TEST(EditeurExtensions, EachNewExtensionTakesTheNextFreeSlotUpToTen) {
    TableExt t = cinq();
    EditeurExtensions e(t);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(e.stocke(-1, QString("n%1").arg(i), "", "", false).position, 5 + i);
    EXPECT_EQ(e.nombre(), 10);
    // Snapshot taken so the refused eleventh extension can be shown to leave every name unchanged.
    const TableExt avant = t;
    EXPECT_EQ(e.stocke(-1, ".onze", "T", "P", true).refus, EditeurExtensions::Refus::TableComplete);
    for (std::size_t i = 0; i < t.size(); ++i)
        EXPECT_EQ(t[i].ExtNom, avant[i].ExtNom);
}

} // namespace

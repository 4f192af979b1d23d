// The program lookup, the start of a document's program and the new-document rules.
#include "clients/lancementdocument.h"
#include "clients/nouveaudocument.h"
#include "clients/programmeassocie.h"
#include "shell/parametres.h"
#include "support/fakestarter.h"
#include "support/octets.h"
#include "support/tableregistry.h"
#include "support/tempenv.h"
#include "support/utf8.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

// gtest finds this overload for QString values, so a failed EXPECT_EQ shows the text between
// quotes rather than raw object bytes.
void PrintTo(const QString& texte, std::ostream* os) {
    *os << '"' << texte.toStdString() << '"';
}

namespace {

// Builds one table slot from narrow literals through u(); the type defaults to empty and the
// creation flag to false, which the lookup test leaves as they are.
EntreeExt slot(const char* nom, const char* programme, const char* type = "",
               bool creation = false) {
    return {u(nom), u(programme), u(type), creation};
}

const QString kWord = u("WINWORD.EXE");

} // namespace

TEST(ProgrammeAssocie, TableFirstThenTheOpenWithList) {
    // Value-initialising the table leaves every unset slot with an empty extension and program, so
    // the first blank slot, index 3, is the one the empty extension must find.
    TableExt table{};
    table[0] = slot(" .doc ", "/opt/traitement");
    table[1] = slot(".DOC", "/opt/second");
    table[2] = slot(".pdf", "");
    table[3] = slot("", "/opt/sans-extension");

    // Each registry entry is keyed by a RegistryPaths key. The .odt chain has both an application
    // path and an open command, and the expected result shows that the path is used and the
    // command never read.
    TableRegistry registre;
    registre.set(RegistryPaths::openWithList(u(".pdf")), u("lecteur.desktop"));
    registre.set(RegistryPaths::openCommand(u("lecteur.desktop")), u("lecteur \"%1\""));
    registre.set(RegistryPaths::openWithList(u(".odt")), u(" ") + kWord + u(" "));
    registre.set(RegistryPaths::appPath(kWord), u("C:\\Office\\WINWORD.EXE "));
    registre.set(RegistryPaths::openCommand(kWord), u("ignored \"%1\""));
    registre.set(RegistryPaths::openWithList(u(".txt")), u("  "));
    registre.set(RegistryPaths::openWithList(u(".png")), u("vue.desktop "));
    // A blank application path counts as absent. With no open command either, the .png lookup
    // returns the Open With entry untrimmed, trailing blank included.
    registre.set(RegistryPaths::appPath(u("vue.desktop")), u("   "));
    registre.set(RegistryPaths::openWithList(u(".a")), u("cite"));
    // A command keeps only what comes before %1. Here the quote before %1 and the trailing /x are
    // dropped, leaving "C:\Prog\cite.exe" /o with its blank.
    registre.set(RegistryPaths::openCommand(u("cite")), u("\"C:\\Prog\\cite.exe\" /o \"%1\" /x"));
    registre.set(RegistryPaths::openWithList(u(".b")), u("nu"));
    registre.set(RegistryPaths::openCommand(u("nu")), u("%SystemRoot%\\nu.exe %1"));
    registre.set(RegistryPaths::openWithList(u(".c")), u("bas"));
    registre.set(RegistryPaths::openCommand(u("bas")), u("%systemroot%\\bas.exe %1"));
    registre.set(RegistryPaths::openWithList(u(".d")), u("entier"));
    registre.set(RegistryPaths::openCommand(u("entier")), u("entier.exe -n"));
    registre.set(RegistryPaths::openWithList(u(".e")), u("milieu"));
    registre.set(RegistryPaths::openCommand(u("milieu")), u("\"%SystemRoot%\\m.exe\" \"%1\""));

    struct Cas {
        const char* extension;
        const char* programme;
    };
    // For the .b, .c and .e cases, %SystemRoot% is replaced with the folder passed in only when it
    // opens the command in that exact spelling. The lowercase form in .c and the quoted form in .e
    // come back unchanged, and .d, which has no %1, comes back whole.
    const Cas cas[] = {
        {".DOC", "/opt/traitement"}, // blanks and case; the lower slot wins
        {" .doc", "/opt/traitement"},
        {".pdf", ""},                         // a slot with no program hides the registry's
        {"", "/opt/sans-extension"},          // the first blank slot
        {".rendu.doc", ""},                   // the extension from the first dot matches no slot
        {".odt", "C:\\Office\\WINWORD.EXE "}, // the application path, as stored
        {".txt", ""},                         // a blank Open With entry
        {".png", "vue.desktop "},             // no path, no command: the entry as read
        {".a", "\"C:\\Prog\\cite.exe\" /o "},
        {".b", "C:\\Windows\\nu.exe "},
        {".c", "%systemroot%\\bas.exe "}, // only the exact spelling is replaced
        {".d", "entier.exe -n"},
        {".e", "\"%SystemRoot%\\m.exe\" "},
        {".inconnue", ""},
    };
    // The last argument is the system folder that replaces %SystemRoot%. The extension is streamed
    // after each check so that a failure names its case.
    for (const Cas& c : cas)
        EXPECT_EQ(ProgrammeAssocie::pour(u(c.extension), table, registre, u("C:\\Windows")),
                  u(c.programme))
            << c.extension;
}

TEST(LancementDocument, DocumentIsOneArgumentAndNoShellIsUsed) {
    TempEnv env;
    ASSERT_TRUE(env.makeFolder(u("Mes Programmes")));
    // The file is really created, so this unquoted path with blanks names an existing program; the
    // cases expect it started whole rather than split at its blanks.
    const QString avecBlancs = env.file(u("Mes Programmes/mon éditeur"));
    writeBytes(avecBlancs, "");
    // The document holds a comma, quotes, $HOME and a semicolon. Every case expects it as one
    // final argument, character for character, so nothing in it is read by a shell.
    const QString document = u("/docs/Dupont,Jean/l'\"avis\" $HOME; rm -rf x.doc");

    struct Cas {
        QString programme;
        QString lance;
        QStringList arguments;
    };
    // A quoted program is unquoted and the options after it become separate arguments, as in "b
    // c", which stays one argument. Surrounding blanks are trimmed before the path is matched.
    const Cas cas[] = {
        {u("/usr/bin/editeur"), u("/usr/bin/editeur"), {document}},
        {u("\"/opt/Mon App/app\" --new "), u("/opt/Mon App/app"), {u("--new"), document}},
        {avecBlancs, avecBlancs, {document}},
        {u(" ") + avecBlancs + u(" "), avecBlancs, {document}},
        {u("editeur -a \"b c\""), u("editeur"), {u("-a"), u("b c"), document}},
    };
    for (const Cas& c : cas) {
        // A fresh starter for each case keeps started limited to this one call.
        FakeStarter lanceur;
        EXPECT_TRUE(LancementDocument::lance(lanceur, c.programme, document))
            << c.programme.toStdString();
        ASSERT_EQ(lanceur.started, QStringList{c.lance}) << c.programme.toStdString();
        // value(0) yields an empty list when nothing was started, so a miss fails the comparison
        // instead of indexing out of range.
        EXPECT_EQ(lanceur.startedArguments.value(0), c.arguments) << c.programme.toStdString();
    }

    // No program: nothing at all is started, the document least of all.
    for (const QString& vide : {QString(), u("   "), u("\"\"")}) {
        FakeStarter lanceur;
        EXPECT_FALSE(LancementDocument::lance(lanceur, vide, document)) << vide.toStdString();
        EXPECT_TRUE(lanceur.started.isEmpty()) << vide.toStdString();
    }
}

// The type name is matched after trimming and ignoring case. An empty name finds the slot whose
// type is empty, an unknown name gives an empty extension, and the .ods slot is found even though
// its creation flag is false.
TEST(NouveauDocument, TypeNameAndRefusal) {
    TableExt table{};
    table[0] = slot(".odt", "", "Lettre", true);
    table[1] = slot(".ods", "", " tableur ", false);
    table[2] = slot(".txt", "", "", true);
    EXPECT_EQ(NouveauDocument::extensionDuType(table, u(" LETTRE ")), u(".odt"));
    EXPECT_EQ(NouveauDocument::extensionDuType(table, u("Tableur")), u(".ods"));
    EXPECT_EQ(NouveauDocument::extensionDuType(table, u("")), u(".txt"));
    EXPECT_EQ(NouveauDocument::extensionDuType(table, u("Inconnu")), u(""));

    // The proposed name is the prefix followed by the date as year, month and day; with no prefix
    // only the date remains. nomFichier trims the name and then appends the extension.
    EXPECT_EQ(NouveauDocument::nomPropose(u("Litige"), QDate(2011, 9, 27)), u("Litige20110927"));
    EXPECT_EQ(NouveauDocument::nomPropose(u(""), QDate(2011, 9, 27)), u("20110927"));
    EXPECT_EQ(NouveauDocument::nomFichier(u("  Note du jour "), u(".odt")), u("Note du jour.odt"));

    struct Cas {
        QString nom;
        QString extension;
        bool refuse;
    };
    // refus returns a non-empty message to refuse. Names with a slash, a NUL, a trimmed "." or
    // "..", or only blanks are refused, as is an extension with a slash. An empty name with an
    // extension, and a name merely starting with two dots, are accepted.
    const Cas cas[] = {
        {u("Note"), u(".odt"), false},
        {u(""), u(".odt"), false},
        {u("a.b c"), u(""), false},
        {u("..x"), u(".odt"), false},
        {u("a/b"), u(".odt"), true},
        {u("../../etc/x"), u(""), true},
        {u("."), u(".odt"), true},
        {u(" .. "), u(".odt"), true},
        {u("."), u(""), true},
        {u("   "), u(""), true},
        {u("a") + QChar(u'\0') + u("b"), u(".odt"), true},
        {u("Note"), u("/x"), true},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(!NouveauDocument::refus(c.nom, c.extension).isEmpty(), c.refuse)
            << c.nom.toStdString() << " " << c.extension.toStdString();
}

TEST(NouveauDocument, CreatesEmptyAndKeepsWhatExists) {
    TempEnv env;
    const QString nouveau = env.file(u("Note.odt"));
    // cree makes the missing file with no content, returns true for a file that already exists
    // while leaving its bytes as they were, and returns false when the parent folder is missing.
    EXPECT_TRUE(NouveauDocument::cree(nouveau));
    EXPECT_TRUE(QFile::exists(nouveau));
    EXPECT_EQ(QFile(nouveau).size(), 0);

    const QString existant = env.file(u("Plein.odt"));
    writeBytes(existant, "contenu");
    EXPECT_TRUE(NouveauDocument::cree(existant));
    EXPECT_EQ(readBytes(existant), "contenu");

    EXPECT_FALSE(NouveauDocument::cree(env.file(u("absent/Note.odt"))));
}

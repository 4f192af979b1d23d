/*
 * Tests FichierVcard's writer, reader and card stub against files in a temporary folder. Writers
 * are checked byte for byte in both dialects, on a failed write and for a lossless round trip;
 * readers are fed crafted bytes, including broken, mixed and older cards, and every kind of thing
 * that can sit at a card's path; the stub is checked for new, existing, blank and linked names.
 * Expected records list only the fields they set, every other field being empty.
 */
#include "card/fichiervcard.h"
#include "support/limitetaille.h"
#include "support/octets.h"
#include "support/tempenv.h"

#include <QFile>
#include <gtest/gtest.h>

#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using Dialecte = FichierVcard::Dialecte;
using Champ = QString ChampsFiche::*;

// Sets the given fields from UTF-8 literals; every other field stays empty.
ChampsFiche fiche(std::initializer_list<std::pair<Champ, const char*>> valeurs) {
    ChampsFiche c;
    for (const auto& [champ, valeur] : valeurs)
        c.*champ = QString::fromUtf8(valeur);
    return c;
}

// The file is closed when f goes out of scope, so the bytes are on disk before the caller reads
// them.
void ecritOctets(const QString& chemin, const QByteArray& octets) {
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

// Every field set, distinct values, with the characters that matter to the format.
ChampsFiche ficheComplete() {
    // Fields are numbered v1, v2 and so on, then four get what matters to the format: separators
    // in NOM, the home street and the work country, and a blank title.
    ChampsFiche c;
    int n = 0;
    for (Champ champ : ChampsFiche::kOrder)
        c.*champ = QStringLiteral("v%1 é").arg(++n);
    c.NOM = QStringLiteral("A;B");
    c.ADRHOMERUE = QStringLiteral("1; rue X");
    c.ADRWORKPAYS = QStringLiteral(";");
    c.TITRE = QStringLiteral("   ");
    return c;
}

// Frames the lines with BEGIN, VERSION:2.1 and END, each ending in CRLF.
QByteArray carteDe(const QByteArray& corps) {
    return "BEGIN:VCARD\r\nVERSION:2.1\r\n" + corps + "END:VCARD\r\n";
}

QByteArray carte(const QByteArray& corps) {
    return carteDe(corps);
}

// ---- Writers ----------------------------------------------------------------------------

struct CasEcriture {
    const char* nom;
    ChampsFiche champs;
    QByteArray varnotek;
    QByteArray quillet;
};

TEST(FichierVcardEcriture, WritesEachDialectByteForByte) {
    // %E1, %TW, %TH and %TC mark the four lines whose tags differ between dialects: Varnotek adds
    // PREF;INTERNET or VOICE, Quillet leaves them out. Semicolons inside a value are escaped as \;
    // and the blank TITLE is written as it is. The address lines do not follow kOrder: ADR;HOME
    // puts v19 and v20 before v18.
    const QByteArray complete =
        "BEGIN:VCARD\r\nVERSION:2.1\r\nN:A\\;B;v2 \xC3\xA9;v3 \xC3\xA9;v4 \xC3\xA9\r\n"
        "FN:v5 \xC3\xA9\r\nTITLE:   \r\nORG:v7 \xC3\xA9\r\n%E1v8 \xC3\xA9\r\n"
        "EMAIL;INTERNET:v9 \xC3\xA9\r\nURL:v10 \xC3\xA9\r\n%TWv11 \xC3\xA9\r\n%THv12 \xC3\xA9\r\n"
        "%TCv13 \xC3\xA9\r\nTEL;WORK;VOICE:v14 \xC3\xA9\r\nTEL;HOME;VOICE:v15 \xC3\xA9\r\n"
        "TEL;CELL;VOICE:v16 \xC3\xA9\r\n"
        "ADR;HOME:;;1\\; rue X;v19 \xC3\xA9;v20 \xC3\xA9;v18 \xC3\xA9;v21 \xC3\xA9\r\n"
        "ADR;WORK:;;v22 \xC3\xA9;v24 \xC3\xA9;v25 \xC3\xA9;v23 \xC3\xA9;\\;\r\n"
        "SPOUSE:v27 \xC3\xA9\r\nCHILDREN:v28 \xC3\xA9\r\nEND:VCARD\r\n";
    QByteArray completeV = complete;
    completeV.replace("%E1", "EMAIL;PREF;INTERNET:")
        .replace("%TW", "TEL;WORK;VOICE:")
        .replace("%TH", "TEL;HOME;VOICE:")
        .replace("%TC", "TEL;CELL;VOICE:");
    QByteArray completeQ = complete;
    completeQ.replace("%E1", "EMAIL:")
        .replace("%TW", "TEL;WORK:")
        .replace("%TH", "TEL;HOME:")
        .replace("%TC", "TEL;CELL:");

    // An empty record gives only the three framing lines; GENRE alone fills the fourth part of N,
    // and the home country alone still writes all seven parts of ADR;HOME.
    const QByteArray vide = "BEGIN:VCARD\r\nVERSION:2.1\r\nEND:VCARD\r\n";
    const QByteArray genre = "BEGIN:VCARD\r\nVERSION:2.1\r\nN:;;;M.\r\nEND:VCARD\r\n";
    const QByteArray pays = "BEGIN:VCARD\r\nVERSION:2.1\r\nADR;HOME:;;;;;;France\r\nEND:VCARD\r\n";
    const CasEcriture cas[] = {
        {"empty", ChampsFiche{}, vide, vide},
        {"GENRE only", fiche({{&ChampsFiche::GENRE, "M."}}), genre, genre},
        {"ADRHOMEPAYS only", fiche({{&ChampsFiche::ADRHOMEPAYS, "France"}}), pays, pays},
        {"full", ficheComplete(), completeV, completeQ},
    };
    TempEnv env;
    for (const auto& c : cas) {
        // Each case is written in both dialects to the same path, the second write replacing the
        // first.
        for (const auto& [dialecte, attendu] :
             {std::pair{Dialecte::Varnotek, c.varnotek}, std::pair{Dialecte::Quillet, c.quillet}}) {
            const QString chemin = env.file(QStringLiteral("fiche.vcf"));
            // With false the writer asks for no message; the next test shows true gives
            // EnregistreeAvecMessage.
            EXPECT_EQ(FichierVcard::EcritFiche(chemin, c.champs, dialecte, false),
                      FichierVcard::ResultatEcriture::Enregistree)
                << c.nom;
            EXPECT_EQ(readBytesOrAbsent(chemin), attendu)
                << c.nom << (dialecte == Dialecte::Quillet ? " (Quillet)" : " (Varnotek)");
        }
    }
}

TEST(FichierVcardEcriture, ReplacesTheFileAndAsksForTheMessageOnlyWithTheOpenButton) {
    TempEnv env;
    const QString chemin = env.file(QStringLiteral("fiche.vcf"));
    // 5000 bytes before a much shorter card: the bytes read back show no leftover from the old
    // file.
    ecritOctets(chemin, QByteArray(5000, 'x'));
    EXPECT_EQ(FichierVcard::EcritFiche(chemin, ChampsFiche{}, Dialecte::Quillet, true),
              FichierVcard::ResultatEcriture::EnregistreeAvecMessage);
    EXPECT_EQ(readBytesOrAbsent(chemin), "BEGIN:VCARD\r\nVERSION:2.1\r\nEND:VCARD\r\n");
    // Pins the texts of both constants, including the title's spelling "Enregistement".
    EXPECT_EQ(FichierVcard::kMessageEnregistree,
              QString::fromUtf8("Votre fiche a bien été enregistrée"));
    EXPECT_EQ(FichierVcard::kTitreEnregistree, QStringLiteral("Enregistement"));
}

TEST(FichierVcardEcriture, FailureIsReportedWithoutMessage) {
    TempEnv env;
    ecritOctets(env.file(QStringLiteral("fichier")), "x");
    // The card's folder is an ordinary file, so the write fails and asks for no message.
    EXPECT_EQ(FichierVcard::EcritFiche(env.file(QStringLiteral("fichier/fiche.vcf")),
                                       ficheComplete(), Dialecte::Quillet, true),
              FichierVcard::ResultatEcriture::Echec);
}

// Past the file-size limit, as on a full disk, the save fails and the old card stays whole.
TEST(FichierVcardEcriture, FullDiskKeepsTheOldCard) {
    TempEnv env;
    const QString chemin = env.file(QStringLiteral("fiche.vcf"));
    const QByteArray ancienne = carteDe("N:Ancien;Nom;;\r\n");
    ecritOctets(chemin, ancienne);
    // The limit is the old card's size and the full card is longer; the bytes read back show the
    // failed write did not cut down the old file.
    LimiteTaille limite(static_cast<rlim_t>(ancienne.size()));
    EXPECT_EQ(FichierVcard::EcritFiche(chemin, ficheComplete(), Dialecte::Varnotek, false),
              FichierVcard::ResultatEcriture::Echec);
    EXPECT_EQ(readBytesOrAbsent(chemin), ancienne);
}

// Every record written reads back unchanged in both dialects, whatever its values hold. The
// card keeps its ordinary lines; a value they cannot give back whole is added on a line of its
// own, and a backslash before a separator is doubled.
TEST(FichierVcardEcriture, EveryRecordWrittenReadsBackWhole) {
    using C = ChampsFiche;
    struct Cas {
        const char* nom;
        ChampsFiche champs;
        // Expected bytes are checked once in Varnotek's dialect; the round trip is then checked in
        // both.
        QByteArray lignes; // the lines between VERSION and END, in Varnotek's dialect
    };
    const Cas cas[] = {
        {"name ending in a backslash", fiche({{&C::NOM, "Dupont\\"}, {&C::PRENOM1, "Jean"}}),
         "N:Dupont\\\\;Jean;;\r\n"},
        {"street ending in a backslash keeps the city",
         fiche({{&C::ADRHOMERUE, "C:\\"}, {&C::ADRHOMECITY, "Paris"}}),
         "ADR;HOME:;;C:\\\\;Paris;;;\r\n"},
        {"backslash before an escaped separator, last part ending in one",
         fiche({{&C::NOM, "a\\;b"}, {&C::GENRE, "fin\\\\"}}), "N:a\\\\\\;b;;;fin\\\\\r\n"},
        {"other backslashes are written as they are",
         fiche({{&C::NOM, "C:\\dossier"}, {&C::URL, "\\\\serveur\\"}}),
         "N:C:\\dossier;;;\r\nURL:\\\\serveur\\\r\n"},
        {"line break pasted into a box",
         fiche({{&C::NOM, "Dupont\nEND:VCARD"}, {&C::CHILDREN, "a\r\nb"}}),
         "N:Dupont END:VCARD;;;\r\nCHILDREN:a b\r\n"
         "X-VARNOTEK-NOM:Dupont\\nEND:VCARD\r\nX-VARNOTEK-CHILDREN:a\\r\\nb\r\n"},
        {"leading control character of a phone",
         fiche({{&C::TELWORK, "\t01"}, {&C::EMAIL1, "\x01\\a"}}),
         "EMAIL;PREF;INTERNET:\x01\\a\r\nTEL;WORK;VOICE:\t01\r\n"
         "X-VARNOTEK-EMAIL1:\x01\\\\a\r\nX-VARNOTEK-TELWORK:\t01\r\n"},
        {"second phone alone, then equal to the first",
         fiche({{&C::TELWORK2, "02"}, {&C::TELHOME, "03"}, {&C::TELHOME2, "03"}}),
         "TEL;HOME;VOICE:03\r\nTEL;WORK;VOICE:02\r\nTEL;HOME;VOICE:03\r\n"
         "X-VARNOTEK-TELWORK:\r\nX-VARNOTEK-TELWORK2:02\r\nX-VARNOTEK-TELHOME2:03\r\n"},
        {"encoded line break in a home address", fiche({{&C::ADRHOMERUE, "1=0D=0A2"}}),
         "ADR;HOME:;;1=0D=0A2;;;;\r\n"},
    };
    TempEnv env;
    const QString chemin = env.file(QStringLiteral("fiche.vcf"));
    for (const Cas& c : cas) {
        // The first write checks the exact bytes; the loop below then writes and reads in each
        // dialect.
        ASSERT_NE(FichierVcard::EcritFiche(chemin, c.champs, Dialecte::Varnotek, false),
                  FichierVcard::ResultatEcriture::Echec);
        EXPECT_EQ(readBytesOrAbsent(chemin), carteDe(c.lignes)) << c.nom;
        for (Dialecte dialecte : {Dialecte::Varnotek, Dialecte::Quillet}) {
            ASSERT_NE(FichierVcard::EcritFiche(chemin, c.champs, dialecte, false),
                      FichierVcard::ResultatEcriture::Echec);
            ChampsFiche lu;
            ASSERT_EQ(FichierVcard::LitFiche(chemin, lu, dialecte), FichierVcard::Lecture::Lue);
            EXPECT_EQ(lu, c.champs) << c.nom << " " << int(dialecte);
        }
    }
}

// ---- Readers ----------------------------------------------------------------------------

struct CasLecture {
    // The file's bytes and the record each dialect must read from them.
    const char* nom;
    QByteArray octets;
    ChampsFiche varnotek;
    ChampsFiche quillet;
};

QByteArray longueCarte() {
    QByteArray corps;
    for (int i = 0; i < 150; ++i)
        corps += "NOTE:ligne\r\n";
    return carte(corps + "N:Loin;Tard\r\nTEL;WORK;VOICE:\t5\r\n");
}

TEST(FichierVcardLecture, ReadsEachCaseInBothDialects) {
    using C = ChampsFiche;
    const ChampsFiche abc = fiche({{&C::TELWORK, "A"}, {&C::TELWORK2, "C"}});
    const ChampsFiche homes =
        fiche({{&C::TELCELL, "M"}, {&C::TELHOME, "H1"}, {&C::TELHOME2, "H2"}});
    const ChampsFiche nomSeul = fiche({{&C::NOM, "Nomfamille"}});
    const ChampsFiche nomGenre =
        fiche({{&C::NOM, "Nomfamille"}, {&C::PRENOM1, "Prenom"}, {&C::GENRE, "M."}});
    const ChampsFiche rueVille = fiche({{&C::ADRHOMERUE, "12 rue X"}, {&C::ADRHOMECITY, "Paris"}});
    const ChampsFiche quilletComplet = fiche({{&C::EMAIL1, "a@x"},
                                              {&C::EMAIL2, "b@x"},
                                              {&C::TELWORK, "W1"},
                                              {&C::TELWORK2, "W2"},
                                              {&C::TELHOME, "H1"},
                                              {&C::TELCELL, "C1"}});
    const ChampsFiche longue =
        fiche({{&C::NOM, "Loin"}, {&C::PRENOM1, "Tard"}, {&C::TELWORK, "5"}});

    // Worked cases: with A B C the first and last work phones are kept, and with A B A the last
    // equals the first and is dropped. Leading control characters are removed from values. An
    // empty first line, zero bytes and lower-case tags read as an empty card. With two cards
    // Varnotek reads both, later lines overwriting earlier ones (NOM Deux, PRENOM1 still Premier,
    // TELWORK 1 then TELWORK2 2), while Quillet stops at the first card. Only Quillet reads the
    // quoted-printable address, turning the encoded break into a space.
    const CasLecture cas[] = {
        {"phones A B C", carte("TEL;WORK;VOICE:A\r\nTEL;WORK;VOICE:B\r\nTEL;WORK;VOICE:C\r\n"), abc,
         abc},
        {"phones A B A", carte("TEL;WORK;VOICE:A\r\nTEL;WORK;VOICE:B\r\nTEL;WORK;VOICE:A\r\n"),
         fiche({{&C::TELWORK, "A"}}), fiche({{&C::TELWORK, "A"}})},
        {"mobile before homes",
         carte("TEL;CELL;VOICE:M\r\nTEL;HOME;VOICE:H1\r\nTEL;HOME;VOICE:H2\r\n"), homes, homes},
        {"control characters", carte("TEL;HOME;VOICE:\tH\r\nEMAIL;INTERNET:\x01\x02@\r\n"),
         fiche({{&C::TELHOME, "H"}, {&C::EMAIL2, "@"}}),
         fiche({{&C::TELHOME, "H"}, {&C::EMAIL2, "@"}})},
        // The second phone equals the first only once the first lost its control characters,
        // in the passes after the last line.
        {"control characters then equal phones",
         carte("TEL;WORK;VOICE:\x01\x02"
               "A\r\nTEL;WORK;VOICE:A\r\n"),
         fiche({{&C::TELWORK, "A"}}), fiche({{&C::TELWORK, "A"}})},
        {"first line empty", "\r\nBEGIN:VCARD\r\nN:X;Y\r\nEND:VCARD\r\n", C{}, C{}},
        {"zero bytes", "", C{}, C{}},
        {"lower-case tags", carte("n:X;Y\r\ntel;work;voice:1\r\nfn:Z\r\n"), C{}, C{}},
        {"N with one part", carte("N:Nomfamille\r\n"), nomSeul, nomSeul},
        {"N with five parts", carte("N:Nomfamille;Prenom;;M.;\r\n"), nomGenre, nomGenre},
        {"short address", carte("ADR;HOME:;;12 rue X;Paris\r\n"), rueVille, rueVille},
        {"two cards",
         carte("N:Un;Premier\r\nTEL;WORK;VOICE:1\r\n") + carte("N:Deux\r\nTEL;WORK;VOICE:2\r\n"),
         fiche({{&C::NOM, "Deux"},
                {&C::PRENOM1, "Premier"},
                {&C::TELWORK, "1"},
                {&C::TELWORK2, "2"}}),
         fiche({{&C::NOM, "Un"}, {&C::PRENOM1, "Premier"}, {&C::TELWORK, "1"}})},
        {"continuation and encoded line break",
         carte("ADR;HOME;ENCODING=QUOTED-PRINTABLE:;;1 rue X=0D=0ABat. B;Lyon;;;France\r\n"
               "    suite de la ligne\r\n"),
         C{},
         fiche({{&C::ADRHOMERUE, "1 rue X Bat. B"},
                {&C::ADRHOMECITY, "Lyon"},
                {&C::ADRHOMEPAYS, "France"}})},
        {"Quillet's tags",
         carte("EMAIL:a@x\r\nEMAIL:b@x\r\nTEL;WORK:W1\r\nTEL;WORK;VOICE:W2\r\n"
               "TEL;HOME:H1\r\nTEL;CELL:C1\r\n"),
         quilletComplet, quilletComplet},
        {"escaped separators", carte("N:A\\;B;C\r\nADR;WORK:;;r\\;1;;;;\\;\r\n"),
         fiche({{&C::NOM, "A;B"},
                {&C::PRENOM1, "C"},
                {&C::ADRWORKRUE, "r;1"},
                {&C::ADRWORKPAYS, ";"}}),
         fiche({{&C::NOM, "A;B"},
                {&C::PRENOM1, "C"},
                {&C::ADRWORKRUE, "r;1"},
                {&C::ADRWORKPAYS, ";"}})},
        {"Windows-1252 and bare LF", "BEGIN:VCARD\nN:\xC9tude;J\xE9r\xF4me\nEND:VCARD\n",
         fiche({{&C::NOM, "Étude"}, {&C::PRENOM1, "Jérôme"}}),
         fiche({{&C::NOM, "Étude"}, {&C::PRENOM1, "Jérôme"}})},
        {"more than 100 lines", longueCarte(), longue, longue},
        {"lines ending with CR alone", "BEGIN:VCARD\rVERSION:2.1\rN:Dupont;Jean\rEND:VCARD\r",
         fiche({{&C::NOM, "Dupont"}, {&C::PRENOM1, "Jean"}}),
         fiche({{&C::NOM, "Dupont"}, {&C::PRENOM1, "Jean"}})},
    };

    TempEnv env;
    const QString chemin = env.file(QStringLiteral("fiche.vcf"));
    for (const auto& c : cas) {
        ecritOctets(chemin, c.octets);
        for (const auto& [dialecte, attendu] :
             {std::pair{Dialecte::Varnotek, c.varnotek}, std::pair{Dialecte::Quillet, c.quillet}}) {
            ChampsFiche lu = ficheComplete(); // the reader empties the record first
            ASSERT_EQ(FichierVcard::LitFiche(chemin, lu, dialecte), FichierVcard::Lecture::Lue)
                << c.nom;
            // Compares field by field so a failure names the case, the dialect and the field's
            // index.
            for (std::size_t i = 0; i < ChampsFiche::kOrder.size(); ++i) {
                const Champ champ = ChampsFiche::kOrder[i];
                EXPECT_EQ(lu.*champ, attendu.*champ)
                    << c.nom << (dialecte == Dialecte::Quillet ? " (Quillet)" : " (Varnotek)")
                    << " field " << i;
            }
        }
    }
}

// A full card written in either dialect must read back unchanged in both.
TEST(FichierVcardLecture, EveryDialectReadsEveryOtherBackWhole) {
    TempEnv env;
    const QString chemin = env.file(QStringLiteral("fiche.vcf"));
    const ChampsFiche complete = ficheComplete();
    for (Dialecte ecrivain : {Dialecte::Varnotek, Dialecte::Quillet}) {
        ASSERT_NE(FichierVcard::EcritFiche(chemin, complete, ecrivain, false),
                  FichierVcard::ResultatEcriture::Echec);
        for (Dialecte lecteur : {Dialecte::Varnotek, Dialecte::Quillet}) {
            ChampsFiche lu;
            ASSERT_EQ(FichierVcard::LitFiche(chemin, lu, lecteur), FichierVcard::Lecture::Lue);
            EXPECT_EQ(lu, complete) << int(ecrivain) << " read by " << int(lecteur);
        }
    }
}

// Cards written without escaping read as they always did: a backslash stays where it is, and
// only an odd run of them before a ";" makes it part of the value.
TEST(FichierVcardLecture, UnescapedCardsReadAsBefore) {
    using C = ChampsFiche;
    const struct {
        QByteArray ligne;
        ChampsFiche attendu;
    } cas[] = {
        {"N:C:\\dossier;Jean\\x;;\\",
         fiche({{&C::NOM, "C:\\dossier"}, {&C::PRENOM1, "Jean\\x"}, {&C::GENRE, "\\"}})},
        {"N:A\\;B;C", fiche({{&C::NOM, "A;B"}, {&C::PRENOM1, "C"}})},
        {"ADR;WORK:;;\\\\serveur\\rue;Paris\\",
         fiche({{&C::ADRWORKRUE, "\\\\serveur\\rue"}, {&C::ADRWORKCITY, "Paris\\"}})},
        {"FN:fin\\", fiche({{&C::NOMTT, "fin\\"}})},
        {"X-AUTRE-NOM:x", ChampsFiche{}},
    };
    TempEnv env;
    const QString chemin = env.file(QStringLiteral("fiche.vcf"));
    for (const auto& c : cas) {
        ecritOctets(chemin, carteDe(c.ligne + "\r\n"));
        for (Dialecte dialecte : {Dialecte::Varnotek, Dialecte::Quillet}) {
            ChampsFiche lu;
            ASSERT_EQ(FichierVcard::LitFiche(chemin, lu, dialecte), FichierVcard::Lecture::Lue);
            EXPECT_EQ(lu, c.attendu) << c.ligne.toStdString();
        }
    }
}

// Only a regular file of a card's size is read; a missing file, something at the path that
// cannot be read (a link to nowhere included) and a file that holds text but no card are told
// apart, and an empty file is an empty card.
TEST(FichierVcardLecture, OnlyRegularFilesAreReadAndOtherFilesAreNamed) {
    TempEnv env;
    const QString tube = env.file(QStringLiteral("tube.vcf"));
    // A named pipe at the card's path, readable and writable by its owner only.
    ASSERT_EQ(mkfifo(QFile::encodeName(tube).constData(), 0600), 0);
    ASSERT_TRUE(env.makeFolder(QStringLiteral("dossier.vcf")));
    const QString enorme = env.file(QStringLiteral("enorme.vcf"));
    {
        QFile f(enorme);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // resize makes a file one byte past kTailleMax without writing any data.
        ASSERT_TRUE(f.resize(FichierVcard::kTailleMax + 1));
    }
    const QString programme = env.file(QStringLiteral("ls"));
    ecritOctets(programme, QByteArray("\x7f"
                                      "ELF\x02\x01\x01\0\0\0",
                                      10) +
                               QByteArray(300, '\0'));
    const QString vide = env.file(QStringLiteral("vide.vcf"));
    ecritOctets(vide, "");
    const QString bonne = env.file(QStringLiteral("bonne.vcf"));
    ecritOctets(bonne, carteDe("N:Nom;;;\r\n"));

    const QString lien = env.file(QStringLiteral("lien.vcf"));
    // A symbolic link whose target does not exist.
    ASSERT_TRUE(QFile::link(env.file(QStringLiteral("nulle-part.vcf")), lien));

    using L = FichierVcard::Lecture;
    // A missing path is Absente; a dangling link, a pipe, a folder, a device and an oversized file
    // are Illisible; bytes with no card are PasUneFiche; an empty file and a real card are Lue.
    const struct {
        QString chemin;
        L attendu;
    } cas[] = {{env.file(QStringLiteral("absente.vcf")), L::Absente},
               {lien, L::Illisible},
               {tube, L::Illisible},
               {env.file(QStringLiteral("dossier.vcf")), L::Illisible},
               {QStringLiteral("/dev/zero"), L::Illisible},
               {enorme, L::Illisible},
               {programme, L::PasUneFiche},
               {vide, L::Lue},
               {bonne, L::Lue}};
    for (const auto& c : cas) {
        ChampsFiche lu;
        EXPECT_EQ(FichierVcard::LitFiche(c.chemin, lu, Dialecte::Quillet), c.attendu)
            << c.chemin.toStdString();
    }
}

// A missing file returns Absente and still empties the record given.
TEST(FichierVcardLecture, MissingFileFailsWithAnEmptyRecord) {
    TempEnv env;
    ChampsFiche lu = ficheComplete();
    EXPECT_EQ(
        FichierVcard::LitFiche(env.file(QStringLiteral("absente.vcf")), lu, Dialecte::Varnotek),
        FichierVcard::Lecture::Absente);
    EXPECT_EQ(lu, ChampsFiche{});
}

// ---- Card stub ---------------------------------------------------------------------------

TEST(FichierVcardStub, WritesFiveLinesForANewClientOnly) {
    // The client's name splits at the first space: "Nomfamille Prenom Second" gives
    // N:Nomfamille;Prenom Second;; and the whole name on FN.
    TempEnv env;
    const QString second = env.file(QStringLiteral("Nomfamille,Prenom Second.vcf"));
    EXPECT_EQ(FichierVcard::CreeFicheVide(QStringLiteral("Nomfamille Prenom Second"), second),
              FichierVcard::ResultatStub::Creee);
    EXPECT_EQ(readBytesOrAbsent(second),
              "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Nomfamille;Prenom Second;;\r\n"
              "FN:Nomfamille Prenom Second\r\nEND:VCARD\r\n");

    const QString seul = env.file(QStringLiteral("Nomfamille.vcf"));
    EXPECT_EQ(FichierVcard::CreeFicheVide(QStringLiteral("Nomfamille"), seul),
              FichierVcard::ResultatStub::Creee);
    // A single word leaves the first name empty, and FN still ends with a space: "Nomfamille ".
    EXPECT_EQ(readBytesOrAbsent(seul),
              "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Nomfamille;;;\r\nFN:Nomfamille \r\nEND:VCARD\r\n");

    // An existing card, even an empty one, is left alone.
    const QString vide = env.file(QStringLiteral("Vide,Client.vcf"));
    ecritOctets(vide, "");
    EXPECT_EQ(FichierVcard::CreeFicheVide(QStringLiteral("Vide Client"), vide),
              FichierVcard::ResultatStub::Existante);
    EXPECT_EQ(readBytesOrAbsent(vide), "");

    const QString blanc = env.file(QStringLiteral("blanc.vcf"));
    // An empty or blank client name writes nothing and is reported as Existante.
    for (const char* client : {"", "   "}) {
        EXPECT_EQ(FichierVcard::CreeFicheVide(QString::fromUtf8(client), blanc),
                  FichierVcard::ResultatStub::Existante);
        EXPECT_FALSE(QFile::exists(blanc));
    }

    // A link at the card's name (a shared documents folder) is never written through: one
    // that leads to a file is a card that exists, one that leads nowhere is refused and nothing
    // is made where it leads.
    const QString dehors = env.file(QStringLiteral("dehors.sh"));
    ecritOctets(dehors, "echo ok\n");
    const QString lie = env.file(QStringLiteral("Lie,Client.vcf"));
    ASSERT_EQ(::symlink(QFile::encodeName(dehors).constData(), QFile::encodeName(lie).constData()),
              0);
    // A link to an existing file counts as an existing card, and the file it leads to keeps its
    // bytes.
    EXPECT_EQ(FichierVcard::CreeFicheVide(QStringLiteral("Lie Client"), lie),
              FichierVcard::ResultatStub::Existante);
    EXPECT_EQ(readBytesOrAbsent(dehors), "echo ok\n");
    const QString nullePart = env.file(QStringLiteral("nulle-part.sh"));
    const QString pendante = env.file(QStringLiteral("Pendant,Client.vcf"));
    ASSERT_EQ(::symlink(QFile::encodeName(nullePart).constData(),
                        QFile::encodeName(pendante).constData()),
              0);
    // A dangling link is refused with Echec, and no file is made at its target.
    EXPECT_EQ(FichierVcard::CreeFicheVide(QStringLiteral("Pendant Client"), pendante),
              FichierVcard::ResultatStub::Echec);
    EXPECT_FALSE(QFile::exists(nullePart));

    ecritOctets(env.file(QStringLiteral("fichier")), "x");
    // A card path under an ordinary file fails with Echec.
    EXPECT_EQ(FichierVcard::CreeFicheVide(QStringLiteral("A B"),
                                          env.file(QStringLiteral("fichier/A,B.vcf"))),
              FichierVcard::ResultatStub::Echec);
}

} // namespace

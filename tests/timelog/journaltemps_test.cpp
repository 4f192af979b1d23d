#include "support/lanceecrivain.h"
#include "support/limitetaille.h"
#include "support/octets.h"
#include "support/tempenv.h"
#include "timelog/chrono.h"
#include "timelog/journaltemps.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QDateTime instant(int y, int mo, int d, int h, int mi, int s) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
}

} // namespace

TEST(Chrono, TexteDureeDecoupeHeuresMinutesSecondes) {
    EXPECT_EQ(Chrono::texteDuree(0), "00:00:00");
    EXPECT_EQ(Chrono::texteDuree(3725), "01:02:05");
    EXPECT_EQ(Chrono::texteDuree(9 * 3600 + 5 * 60 + 3), "09:05:03");
    EXPECT_EQ(Chrono::texteDuree(86399), "23:59:59");
    EXPECT_EQ(Chrono::texteDuree(25 * 3600), "25:00:00");
}

TEST(Chrono, CompteDepuisLInstantDuDepartMemeApresMinuit) {
    const Chrono c("A", "", "/x/", instant(2011, 12, 13, 23, 59, 30));
    EXPECT_EQ(c.DebutChrono(), 23 * 3600 + 59 * 60 + 30);
    EXPECT_EQ(c.secondesEcoulees(instant(2011, 12, 14, 0, 0, 45)), 75);
    // A clock set back before the start never gives a negative time.
    EXPECT_EQ(c.secondesEcoulees(instant(2011, 12, 13, 23, 0, 0)), 0);
}

TEST(Chrono, ArretEnMoinsDUneSecondeDonneZero) {
    const QDateTime depart = QDateTime(QDate(2011, 12, 13), QTime(9, 5, 3, 200));
    const Chrono c("A", "", "/x/", depart);
    EXPECT_EQ(c.secondesEcoulees(depart.addMSecs(700)), 0);
}

TEST(Chrono, DateAfficheeCommenceParLeJour) {
    const QString texte = Chrono::texteDate(instant(2011, 12, 13, 9, 5, 3));
    EXPECT_TRUE(texte.startsWith("Mardi 13 ")) << texte.toStdString();
    EXPECT_TRUE(texte.endsWith(" 2011 09:05:03")) << texte.toStdString();
    EXPECT_TRUE(Chrono::texteDate(instant(2011, 12, 11, 0, 0, 0)).startsWith("Dimanche 11 "));
}

TEST(JournalTemps, PremierArretCreeLEnTeteEtLeSuivantAjouteUneLigne) {
    TempEnv env;
    const QString dossier = env.path() + "/";
    const Chrono c("Nomfamille Prenom", "Contrat bail", dossier, instant(2011, 12, 13, 9, 5, 3));
    ASSERT_TRUE(JournalTemps::enregistre(c, instant(2011, 12, 13, 10, 20, 0)));
    const QByteArray entete = "Client\tDossier\tDate\tD\xC3\xA9"
                              "but\tTemps pass\xC3\xA9\r\n";
    const QByteArray ligne1 = "Nomfamille Prenom\tContrat bail\t13/12/2011\t09:05:03\t01:14:57\r\n";
    EXPECT_EQ(readBytesOrAbsent(dossier + "Temps_Passés.prn"), entete + ligne1);

    const Chrono vide("Nomfamille Prenom", "", dossier, instant(2011, 12, 14, 8, 0, 0));
    ASSERT_TRUE(JournalTemps::enregistre(vide, instant(2011, 12, 14, 8, 0, 9)));
    EXPECT_EQ(readBytesOrAbsent(dossier + "Temps_Passés.prn"),
              entete + ligne1 + "Nomfamille Prenom\t\t14/12/2011\t08:00:00\t00:00:09\r\n");
}

// A name holding a tab or a line break (a matter folder made by another program) never splits
// the record: each of those characters is written as a blank.
TEST(JournalTemps, TabulationsEtSautsDeLigneDesNomsDeviennentDesBlancs) {
    const struct {
        const char* client;
        const char* dossier;
        const char* ecrits;
    } cas[] = {
        {"Dupont Jean", "Contrat\nbail", "Dupont Jean\tContrat bail"},
        {"Dupont Jean", "Contrat\r\nbail\r", "Dupont Jean\tContrat  bail "},
        {"Dupont\tJean", "\tBail", "Dupont Jean\t Bail"},
        {"Dupont\rJean", "", "Dupont Jean\t"},
        // Line ends of other kinds, at which line-splitting tools break a record as well.
        {"Dupont\u2028Jean", "Contrat\u2029bail\u0085", "Dupont Jean\tContrat bail "},
        {"Dupont\vJean\f",
         "a\x1c"
         "b\x1d"
         "c\x1e",
         "Dupont Jean \ta b c "},
    };
    for (const auto& c : cas) {
        const Chrono chrono(c.client, c.dossier, "/x/", instant(2011, 12, 13, 9, 5, 3));
        EXPECT_EQ(JournalTemps::ligne(chrono, instant(2011, 12, 13, 10, 20, 0)),
                  QString(c.ecrits) + "\t13/12/2011\t09:05:03\t01:14:57")
            << c.dossier;
    }
}

// On disk, a record for a matter folder whose name holds every such character is one line of
// five fields: apart from the tabs between the fields and the CR LF that ends it, its bytes
// hold nothing that a tool reading the log by lines or by fields would break at.
TEST(JournalTemps, UnEnregistrementResteUneLigneSurLeDisque) {
    TempEnv env;
    const QString dossier = env.path() + "/";
    const QString matiere = QString::fromUtf8("a\tb\nc\vd\fe\rf\x1cg\x1dh\x1ei") + QChar(0x85) +
                            QChar(0x2028) + QChar(0x2029) + "j";
    const Chrono c("Dupont Jean", matiere, dossier, instant(2011, 12, 13, 9, 5, 3));
    ASSERT_TRUE(JournalTemps::enregistre(c, instant(2011, 12, 13, 10, 20, 0)));
    const QByteArray octets = readBytesOrAbsent(dossier + "Temps_Passés.prn");
    const QByteArray ligne = octets.mid(octets.indexOf("\r\n") + 2);
    EXPECT_EQ(ligne, "Dupont Jean\ta b c d e f g h i   j\t13/12/2011\t09:05:03\t01:14:57\r\n");
}

TEST(JournalTemps, ArretApresMinuitDonneLaDateDeLArretEtLaDureeVraie) {
    TempEnv env;
    const QString dossier = env.path() + "/";
    const Chrono c("A", "B", dossier, instant(2011, 12, 13, 23, 30, 0));
    ASSERT_TRUE(JournalTemps::enregistre(c, instant(2011, 12, 14, 0, 15, 10)));
    EXPECT_TRUE(readBytesOrAbsent(dossier + "Temps_Passés.prn")
                    .endsWith("A\tB\t14/12/2011\t23:30:00\t00:45:10\r\n"));
}

TEST(JournalTemps, JournalImpossibleAEcrireEstSignaleEtRienNEstCree) {
    TempEnv env;
    QFile bloc(env.file("fichier"));
    ASSERT_TRUE(bloc.open(QIODevice::WriteOnly));
    bloc.write("x");
    bloc.close();
    const Chrono c("A", "", env.file("fichier") + "/client/", instant(2011, 12, 13, 9, 0, 0));
    EXPECT_FALSE(JournalTemps::enregistre(c, instant(2011, 12, 13, 9, 1, 0)));
    EXPECT_EQ(readBytesOrAbsent(env.file("fichier")), "x");
}

// A stop that cannot be written whole (here past the file-size limit, as on a full disk) leaves
// the log exactly as it was, so that the next record starts on a line of its own; a named pipe
// in place of the log is a log that cannot be written, and never waited on.
TEST(JournalTemps, ArretQuiNePeutSEcrireLaisseLeJournalIntact) {
    TempEnv env;
    const Chrono c("Dupont Jean", "Contrat", env.path() + "/", instant(2011, 12, 13, 9, 0, 0));
    ASSERT_TRUE(JournalTemps::enregistre(c, instant(2011, 12, 13, 9, 1, 0)));
    const QByteArray avant = readBytesOrAbsent(JournalTemps::fichier(env.path() + "/"));
    {
        LimiteTaille limite(static_cast<rlim_t>(avant.size() + 20));
        EXPECT_FALSE(JournalTemps::enregistre(c, instant(2011, 12, 13, 9, 2, 0)));
    }
    EXPECT_EQ(readBytesOrAbsent(JournalTemps::fichier(env.path() + "/")), avant);
    ASSERT_TRUE(JournalTemps::enregistre(c, instant(2011, 12, 13, 9, 3, 0)));
    EXPECT_EQ(readBytesOrAbsent(JournalTemps::fichier(env.path() + "/")),
              avant + "Dupont Jean\tContrat\t13/12/2011\t09:00:00\t00:03:00\r\n");

    env.makeFolder("tube");
    const QString tube = JournalTemps::fichier(env.file("tube") + "/");
    ASSERT_EQ(mkfifo(QFile::encodeName(tube).constData(), 0600), 0);
    const Chrono t("A", "", env.file("tube") + "/", instant(2011, 12, 13, 9, 0, 0));
    EXPECT_FALSE(JournalTemps::enregistre(t, instant(2011, 12, 13, 9, 1, 0)));
    // With a program reading at its other end too.
    const int lecteur = ::open(QFile::encodeName(tube).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(lecteur, 0);
    EXPECT_FALSE(JournalTemps::enregistre(t, instant(2011, 12, 13, 9, 1, 0)));
    char octet;
    EXPECT_LE(::read(lecteur, &octet, 1), 0);
    ::close(lecteur);
}

namespace {

QStringList noms(const QString& dossier) {
    return QDir(dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                   QDir::NoDotAndDotDot);
}

const QByteArray kEnTete = "Client\tDossier\tDate\tD\xC3\xA9"
                           "but\tTemps pass\xC3\xA9\r\n";

} // namespace

// Killed as it writes the header of a new log, the stop leaves no log at all (never an empty
// one that later records would follow without their header); the next stop makes the log with
// its header and removes what the killed one left.
TEST(JournalTemps, ArretTueSurLEnTeteNeLaissePasDeJournalSansEnTete) {
    TempEnv env;
    const QString dossier = env.path() + "/";
    const int status = lanceEcrivain({"journal", dossier}, {"ECRIVAIN_TUE=write:Client\tDossier"});
    ASSERT_TRUE(tueParSigkill(status)) << status;
    struct stat info {};
    EXPECT_NE(::lstat(QFile::encodeName(JournalTemps::fichier(dossier)).constData(), &info), 0);

    const Chrono c("Dupont Jean", "Contrat", dossier, instant(2011, 12, 13, 9, 0, 0));
    ASSERT_TRUE(JournalTemps::enregistre(c, instant(2011, 12, 13, 9, 1, 0)));
    EXPECT_EQ(readBytesOrAbsent(JournalTemps::fichier(dossier)),
              kEnTete + "Dupont Jean\tContrat\t13/12/2011\t09:00:00\t00:01:00\r\n");
    EXPECT_EQ(noms(env.path()), QStringList{"Temps_Passés.prn"});
}

// A link planted at the log's name (a shared documents folder) is never written through, to a
// file or nowhere: the stop fails, as for a log that cannot be written, and nothing is made.
TEST(JournalTemps, LienAuNomDuJournalEstRefuse) {
    TempEnv env;
    const QString dehors = env.file("profil.sh");
    QFile f(dehors);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("echo ok\n");
    f.close();
    for (const QString& cible : {dehors, env.file("nulle-part.sh")}) {
        const QString dossier = env.file("client") + "/";
        ASSERT_TRUE(QDir().mkpath(dossier));
        const QByteArray log = QFile::encodeName(JournalTemps::fichier(dossier));
        ASSERT_EQ(::symlink(QFile::encodeName(cible).constData(), log.constData()), 0);
        const Chrono c("$(id|sh)", "", dossier, instant(2011, 12, 13, 9, 0, 0));
        EXPECT_FALSE(JournalTemps::enregistre(c, instant(2011, 12, 13, 9, 1, 0)));
        EXPECT_EQ(noms(dossier), QStringList{"Temps_Passés.prn"});
        ASSERT_TRUE(QDir(dossier).removeRecursively());
    }
    EXPECT_EQ(readBytesOrAbsent(dehors), "echo ok\n");
    EXPECT_FALSE(QFile::exists(env.file("nulle-part.sh")));
}

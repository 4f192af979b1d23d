/*
 * Tests the av02 stopwatch window through a ShellModule fixture whose clock the test sets and
 * moves by hand, with a client folder made in the temporary folder. Each test opens the window
 * through the module and drives it by clicks or by calling AfficheChrono directly. It then flushes
 * deferred deletes, so that a closed window is gone from findWindow. Stopping with SSCommand2
 * appends a record to Temps_Passés.prn in the client folder, and the tests compare its bytes
 * exactly. A log that cannot be written is reported through the recorded dialogs, and the window
 * stays open and running.
 */
#include "shell/shellmodule.h"
#include "support/dialoguesnotes.h"
#include "support/libelles.h"
#include "support/modulesessai.h"
#include "support/octets.h"
#include "timelog/av02.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class Av02Test : public ::testing::Test, protected ModuleEssai<DialoguesNotes> {
  protected:
    // The start instant is 09:05:03 on 13 December 2011, so a stop at 10:20:00 logs 01:14:57; the
    // selection supplies the client and matter written in each record.
    Av02Test() {
        horloge.regle(QDateTime(QDate(2011, 12, 13), QTime(9, 5, 3)));
        enregistre<Av02>("av02");
        module->selectionEnCours.ClientChoisi = "Nomfamille Prenom";
        module->selectionEnCours.DossierChoisi = "Contrat bail";
        // CheminClient must end in a slash, because journal() appends the log's name to it
        // directly.
        module->selectionEnCours.CheminClient = env.path() + "/client/";
        QDir(env.path()).mkdir("client");
    }

    // Null when showWindow gives back anything that is not an Av02.
    Av02* ouvre() { return qobject_cast<Av02*>(module->showWindow("av02")); }

    // The digits shown, read back by comparing each place with the pictures Chiffre(0..9).
    static QString horlogeAffichee(Av02* w) {
        QString texte;
        // The eight places in order: names starting with p are separators and always read as a
        // colon, the rest are digits.
        for (const char* nom : {"h1", "h2", "p1", "m1", "m2", "p2", "s1", "s2"}) {
            if (nom[0] == 'p') {
                texte += ':';
                continue;
            }
            const QImage place = w->findChild<QLabel*>(nom)->pixmap().toImage();
            QChar lu = '?';
            // A place that matches no reference picture stays '?', so a wrong display fails the
            // comparison instead of passing.
            for (int d = 0; d < 10; ++d) {
                auto* c = w->findChild<QLabel*>(QStringLiteral("Chiffre(%1)").arg(d));
                if (c->pixmap().toImage() == place)
                    lu = QChar('0' + d);
            }
            texte += lu;
        }
        return texte;
    }

    QByteArray journal() const {
        // readBytesOrAbsent lets a test tell a log never written ("<absent>") from an empty one.
        return readBytesOrAbsent(module->selectionEnCours.CheminClient + "Temps_Passés.prn");
    }

    static void videEvenements() {
        // Runs pending deferred deletes, so a window closed by the last click is actually gone
        // before findWindow is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace

TEST_F(Av02Test, HorlogeEtDateDuDepart) {
    Av02* w = ouvre();
    ASSERT_NE(w, nullptr);
    // The window opens just past the right edge at x 1920, before its slide-in runs.
    EXPECT_EQ(w->x(), 1920);
    EXPECT_EQ(w->y(), 0);
    // 13 December 2011 fell on a Tuesday, hence "Mardi 13 ".
    EXPECT_TRUE(w->findChild<QLabel*>("AffDate")->text().startsWith("Mardi 13 "));
    auto* timer = w->findChild<QTimer*>("Timer1");
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 1000);

    EXPECT_EQ(horlogeAffichee(w), "00:00:00");
    horloge.avance(1);
    w->AfficheChrono();
    EXPECT_EQ(horlogeAffichee(w), "00:00:01");
    // AfficheChrono is called directly instead of waiting on Timer1; 1 + 3724 = 3725 s is 1 h 2
    // min 5 s.
    horloge.avance(3724);
    w->AfficheChrono();
    EXPECT_EQ(horlogeAffichee(w), "01:02:05");
}

TEST_F(Av02Test, HorlogePasseMinuitSansRepartirAZero) {
    // Started at 23:59:50 and read at 00:00:10 the next day: the time counts from the start
    // instant, so it shows 00:00:20 and does not restart at zero.
    horloge.regle(QDateTime(QDate(2011, 12, 13), QTime(23, 59, 50)));
    Av02* w = ouvre();
    horloge.avance(20);
    w->AfficheChrono();
    EXPECT_EQ(horlogeAffichee(w), "00:00:20");
}

TEST_F(Av02Test, ValiderEnregistreLeTempsEtFermeLeChronometre) {
    Av02* w = ouvre();
    // The selection made afterwards does not change a running stopwatch.
    module->selectionEnCours.ClientChoisi = "Autre";
    // 10:20:00 minus 09:05:03 is 1 h 14 min 57 s, logged as the first record after the header.
    horloge.regle(QDateTime(QDate(2011, 12, 13), QTime(10, 20, 0)));
    QTest::mouseClick(w->findChild<QWidget*>("SSCommand2"), Qt::LeftButton);
    videEvenements();
    EXPECT_EQ(module->findWindow("av02"), nullptr);
    // The first stop creates the log with its header; fields are split by tabs and every line ends
    // in CR LF.
    EXPECT_EQ(journal(), "Client\tDossier\tDate\tD\xC3\xA9"
                         "but\tTemps pass\xC3\xA9\r\n"
                         "Nomfamille Prenom\tContrat bail\t13/12/2011\t09:05:03\t01:14:57\r\n");
    // A stop that writes its record shows no message.
    EXPECT_TRUE(dialogues.messages.isEmpty());
}

namespace {

// Clicks a button a second time as soon as the first click's handler lets events run.
class SecondClic : public QObject {
  public:
    // Watches only this button, and arms once, so at most one extra click is ever scheduled.
    explicit SecondClic(QWidget* bouton) : bouton_(bouton) { bouton->installEventFilter(this); }
    int seconds = 0;

  protected:
    bool eventFilter(QObject* cible, QEvent* e) override {
        // The zero-delay timer fires as soon as the first click's handler lets events run, for
        // instance during the slide-out.
        if (cible == bouton_ && e->type() == QEvent::MouseButtonRelease && !arme_) {
            arme_ = true;
            QTimer::singleShot(0, this, [this] {
                // The QPointer becomes null once the button is deleted, so no click goes to a
                // destroyed widget.
                if (bouton_) {
                    ++seconds;
                    QTest::mouseClick(bouton_, Qt::LeftButton);
                }
            });
        }
        // Returning false lets the button receive every event, the first click included.
        return false;
    }

  private:
    QPointer<QWidget> bouton_;
    bool arme_ = false;
};

} // namespace

// The slide-out lets clicks through: a second VALIDER during it logs nothing more.
TEST_F(Av02Test, DeuxiemeValiderPendantLaSortieNEnregistreRien) {
    module->parametres.VitesseAffichage = 100;
    Av02* w = ouvre();
    horloge.avance(60);
    QWidget* bouton = w->findChild<QWidget*>("SSCommand2");
    SecondClic second(bouton);
    QTest::mouseClick(bouton, Qt::LeftButton);
    videEvenements();
    // One second click really was sent, so the single record proves it was ignored.
    EXPECT_EQ(second.seconds, 1);
    EXPECT_EQ(module->findWindow("av02"), nullptr);
    EXPECT_EQ(journal().count("\r\n"), 2); // the header and one record
    EXPECT_TRUE(dialogues.messages.isEmpty());
}

TEST_F(Av02Test, CaseDeFermetureNEnregistreRien) {
    Av02* w = ouvre();
    horloge.avance(60);
    // Picture2 closes the window without writing a record, so the log is never created.
    QTest::mouseClick(w->findChild<QLabel*>("Picture2"), Qt::LeftButton);
    videEvenements();
    EXPECT_EQ(module->findWindow("av02"), nullptr);
    EXPECT_EQ(journal(), "<absent>");
}

TEST_F(Av02Test, DossierClientAbsentLeTempsEstSignaleEtPasPerdu) {
    module->selectionEnCours.CheminClient = env.path() + "/manquant/";
    Av02* w = ouvre();
    horloge.avance(30);
    QTest::mouseClick(w->findChild<QWidget*>("SSCommand2"), Qt::LeftButton);
    videEvenements();
    // Writing into a missing folder fails: one message naming the log, the window stays open and
    // Timer1 keeps running.
    ASSERT_EQ(dialogues.messages.size(), 1);
    EXPECT_TRUE(dialogues.messages[0].contains("Temps_Passés.prn"));
    ASSERT_EQ(module->findWindow("av02"), w);
    EXPECT_TRUE(w->findChild<QTimer*>("Timer1")->isActive());

    // Once the folder is back, a second stop logs the whole time.
    QDir(env.path()).mkdir("manquant");
    // 30 s and then 15 s: the second stop logs 00:00:45 counted from 09:05:03, so the failed stop
    // lost no time.
    horloge.avance(15);
    QTest::mouseClick(w->findChild<QWidget*>("SSCommand2"), Qt::LeftButton);
    videEvenements();
    EXPECT_EQ(module->findWindow("av02"), nullptr);
    EXPECT_TRUE(journal().endsWith("\t09:05:03\t00:00:45\r\n"));
}

TEST_F(Av02Test, JournalSousUnFichierOrdinaireLaisseLaFenetreOuverte) {
    QFile bloc(env.file("bloc"));
    ASSERT_TRUE(bloc.open(QIODevice::WriteOnly));
    bloc.close();
    // A folder path under a regular file can never be created, so the stop fails with one message
    // and the window stays visible.
    module->selectionEnCours.CheminClient = env.file("bloc") + "/client/";
    Av02* w = ouvre();
    QTest::mouseClick(w->findChild<QWidget*>("SSCommand2"), Qt::LeftButton);
    videEvenements();
    EXPECT_EQ(dialogues.messages.size(), 1);
    EXPECT_EQ(module->findWindow("av02"), w);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(Av02Test, GlisseDansLEcranApresSaPremiereApparition) {
    Av02* w = ouvre();
    EXPECT_EQ(w->x(), 1920);
    // One pass of the event loop runs the slide-in: the 248-pixel-wide window ends flush with the
    // right edge at 1920 - 248 = 1672, and one sound plays.
    QCoreApplication::processEvents();
    EXPECT_EQ(w->geometry(), QRect(1920 - 248, 0, 248, 85));
    EXPECT_EQ(sound.plays, 1);
}

TEST_F(Av02Test, TheModuleHandsItsBackgroundToPicture1) {
    Av02* w = ouvre();
    QPixmap fond(30, 20);
    fond.fill(Qt::blue);
    EXPECT_TRUE(module->poseFond("av02", fond));
    EXPECT_EQ(w->findChild<QLabel*>("Picture1")->pixmap().toImage(), fond.toImage());
    // poseFond returns false for a window that is not open.
    EXPECT_FALSE(module->poseFond("fc01", fond)); // not open
}

TEST_F(Av02Test, TheDateFitsItsLabel) {
    Av02* w = ouvre();
    // An empty join means no label is clipped and no bold caption is drawn plain.
    EXPECT_EQ(libellesCoupes(w).join("; ").toStdString(), "");
}

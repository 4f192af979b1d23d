/*
 * Drives the tools bar window through a fixture module. Each test writes a settings file of
 * [ChoixN] sections, opens the bar with loadWindow, then checks the geometry, labels and launches
 * that result. Launches are seen in two places: the fixture's starter, which records program,
 * arguments and folder, and a fake internal browser registered under av97, which appends each
 * address to the fixture's list. The builder av05 is registered as a bare widget, so opening it
 * from the bar can be observed. Tests that open the bar more than once close it in between.
 */
#include "outilsfixture.h"
#include "support/libelles.h"
#include "tools/av04.h"
#include "tools/navigateurinterne.h"
#include "tools/ti02.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollArea>
#include <QTest>
#include <gtest/gtest.h>

#include <sys/stat.h>

// Stands in for the web browser's library: counts its windows and the addresses sent.
class NavigateurFaux : public QWidget, public NavigateurInterne {
    Q_OBJECT
    Q_INTERFACES(NavigateurInterne)
  public:
    // Holds a reference to the fixture's list, so that list must outlive this window. Every montre
    // call appends to it, so the list keeps all addresses in order while accueil keeps only the
    // last.
    explicit NavigateurFaux(QStringList& adresses) : adresses_(adresses) {}
    void montre(const QString& adresse) override {
        accueil_ = adresse;
        adresses_ << adresse;
    }
    QString accueil() const { return accueil_; }

  private:
    QStringList& adresses_;
    QString accueil_;
};

namespace {

// Builds one CRLF-ended section numbered n, titled "Outil n". The icon path names no file, so the
// bar has to fall back to the program's own icon.
QByteArray entree(int n, const QByteArray& commande, const QByteArray& type) {
    return "[Choix" + QByteArray::number(n) + "]\r\nIcone=/nulle/part.ico\r\nTitre=Outil " +
           QByteArray::number(n) + "\r\nCommande=" + commande + "\r\nType=" + type + "\r\n";
}

// For nb = 0 only the [General] section is written, which gives a bar with no entries. Entry n
// runs /bin/outiln as type exe.
QByteArray entrees(int nb) {
    QByteArray ini = "[General]\r\nIndex=Non\r\n";
    for (int n = 1; n <= nb; ++n)
        ini += entree(n, "/bin/outil" + QByteArray::number(n), "exe");
    return ini;
}

// A move with no button held, at a point inside the widget, is what triggers the hover highlight.
// The global position is mapped from the same point so both coordinates agree.
void survole(QWidget* w, QPoint position = QPoint(2, 2)) {
    QMouseEvent move(QEvent::MouseMove, position, w->mapToGlobal(position), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

// A double click as the desktop delivers it: press, release, double click, release.
void doubleClic(QWidget* w) {
    const QPoint centre = w->rect().center();
    QTest::mousePress(w, Qt::LeftButton, {}, centre);
    QTest::mouseRelease(w, Qt::LeftButton, {}, centre);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, centre, w->mapToGlobal(centre), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &dbl);
    QTest::mouseRelease(w, Qt::LeftButton, {}, centre);
}

class Av04Test : public ::testing::Test, protected OutilsFixture {
  protected:
    Av04Test() {
        enregistre<Av04>("av04");
        // Each creation of the internal browser is counted, so a test can check that it is made
        // once and then reused. Every fake shares the fixture's address list.
        module->registerWindow("av97", [this](ShellModule&) {
            ++navigateursCrees;
            return std::make_unique<NavigateurFaux>(adresses);
        });
        module->registerWindow("av05", [](ShellModule&) { return std::make_unique<QWidget>(); });
    }

    // Null when the loaded window is not an Av04.
    Av04* ouvre() { return qobject_cast<Av04*>(module->loadWindow("av04")); }
    template <typename T = QWidget> T* enfant(Av04* bar, const QString& nom) {
        return bar->findChild<T*>(nom);
    }

    int navigateursCrees = 0;
    QStringList adresses;
};

} // namespace

TEST_F(Av04Test, IconesEtTitresPlacesDepuisLesModeles) {
    ecritIni(entrees(9));
    Av04* bar = ouvre();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(module->NbOutils, 9);
    // Off screen at the right edge, 3720 twips wide, tall enough for the ninth icon.
    EXPECT_EQ(bar->geometry(), QRect(1920, 0, 248, 319)); // 4780 twips
    auto* fond = enfant(bar, "Fond");
    ASSERT_NE(fond, nullptr);
    for (int j = 1; j <= 9; ++j) {
        auto* ico = enfant<QLabel>(bar, QString("Ico(%1)").arg(j));
        auto* titre = enfant<QLabel>(bar, QString("Titre(%1)").arg(j));
        ASSERT_TRUE(ico && titre) << j;
        // Tops of 150, 650, 1150 ... twips.
        EXPECT_EQ(ico->geometry(), QRect(17, (150 + 500 * (j - 1) + 7) / 15, 32, 32)) << j;
        EXPECT_FALSE(ico->pixmap().isNull()) << "the program's icon stands in";
        EXPECT_EQ(titre->text(), QString(" Outil %1 ").arg(j));
        EXPECT_EQ(titre->x(), 52);
        EXPECT_NEAR(titre->geometry().center().y(), ico->geometry().center().y(), 1);
        EXPECT_TRUE(fond->rect().contains(ico->geometry())) << j;
        EXPECT_TRUE(fond->rect().contains(titre->geometry())) << j;
    }
    // Index 0 exists only as a hidden label, and no label is made past the last entry.
    EXPECT_TRUE(enfant(bar, "Ico(0)")->isHidden());
    EXPECT_EQ(enfant(bar, "Ico(10)"), nullptr);
}

// A capital's accent rises above the ascent, the tail of a g or a p reaches below the descent:
// every title, plain or bold under the pointer, shows whole and bold shows as bold.
TEST_F(Av04Test, TitresEntiersAuDessusEtAuDessousDeLaLigne) {
    QByteArray ini;
    // The last title is written as two literals because, joined, the 'a' after the hex escape
    // would be read as one more hex digit of that escape.
    const char* titres[] = {"\xc3\x89tat", "Horloge", "Page test",
                            "\xc3\x80 jour \xc3\x87"
                            "a"};
    for (int i = 0; i < 4; ++i)
        ini += QStringLiteral("[Choix%1]\r\nIcone=/nulle/part.ico\r\nTitre=%2\r\n"
                              "Commande=/bin/x\r\nType=exe\r\n")
                   .arg(i + 1)
                   .arg(QString::fromUtf8(titres[i]))
                   .toUtf8();
    ecritIni(ini);
    Av04* bar = ouvre();
    ASSERT_NE(bar, nullptr);
    // libellesCoupes lists labels whose text does not fit, so an empty join means none is clipped.
    // This is checked once in plain weight, then again after each hover makes a title bold and
    // wider.
    EXPECT_EQ(libellesCoupes(bar).join("; ").toStdString(), "");
    for (int i = 1; i <= 4; ++i) {
        auto* titre = enfant<QLabel>(bar, QStringLiteral("Titre(%1)").arg(i).toUtf8());
        ASSERT_NE(titre, nullptr);
        survole(titre);
        ASSERT_TRUE(titre->font().bold());
        EXPECT_EQ(libellesCoupes(bar).join("; ").toStdString(), "") << titres[i - 1];
    }
}

TEST_F(Av04Test, BarreSansEntreeEtBarrePlusHauteQueLEcran) {
    ecritIni(entrees(0));
    // With no entry the bar keeps a minimal height: 300 / 15 = 20 pixels.
    EXPECT_EQ(ouvre()->height(), 20); // 300 twips
    module->unloadWindow("av04");

    ecritIni(entrees(99));
    Av04* bar = ouvre();
    bar->show();
    // Ninety-nine entries need far more room than the screen offers, so the bar is capped at the
    // 1080-pixel screen height and its content scrolls.
    EXPECT_EQ(bar->height(), 1080);
    auto* defilement = enfant<QScrollArea>(bar, "defilement");
    auto* derniere = enfant(bar, "Ico(99)");
    ASSERT_TRUE(defilement && derniere);
    // The wheel brings the last entry into view.
    for (int i = 0; i < 400; ++i) {
        // Each event is one notch downward (delta -120). Four hundred notches are more than enough
        // to reach the end of the content.
        QWheelEvent roue(QPointF(50, 50), bar->mapToGlobal(QPointF(50, 50)), QPoint(),
                         QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(defilement->viewport(), &roue);
    }
    // Fond moves up as the area scrolls. Adding its negative y turns the icon's position within
    // Fond into a position within the bar.
    const QRect visible = derniere->geometry().translated(0, enfant(bar, "Fond")->y());
    EXPECT_TRUE(QRect(0, 0, 248, 1080).contains(visible)) << visible.y();
}

TEST_F(Av04Test, ReglesDeClic) {
    ecritIni(entrees(2));
    struct Cas {
        int mode;
        bool double_;
        std::size_t demarrages;
    };
    // In mode 1 a single click launches, and a double click still launches only once. In mode 2
    // the single click is ignored and the double click launches.
    for (const Cas c : {Cas{1, false, 1}, Cas{1, true, 1}, Cas{2, false, 0}, Cas{2, true, 1}}) {
        for (const char* cible : {"Ico(2)", "Titre(2)"}) {
            // ModeClic is set before each bar opens, and the recorded starts are cleared, so each
            // case counts only its own launches.
            module->parametres.ModeClic = static_cast<std::int16_t>(c.mode);
            starter.demarrages.clear();
            Av04* bar = ouvre();
            QWidget* w = enfant(bar, cible);
            if (c.double_)
                doubleClic(w);
            else
                QTest::mouseClick(w, Qt::LeftButton);
            EXPECT_EQ(starter.demarrages.size(), c.demarrages)
                << "mode " << c.mode << (c.double_ ? " double " : " simple ") << cible;
            if (!starter.demarrages.empty()) {
                EXPECT_EQ(starter.demarrages[0].programme, "/bin/outil2");
            }
            module->unloadWindow("av04");
        }
    }
}

TEST_F(Av04Test, LanceUnProgrammeDepuisSonDossier) {
    ecritIni(entree(1, "/opt/Mes outils/calc", "exe") + entree(2, "/opt/x/EXE", "EXE"));
    Av04* bar = ouvre();
    bar->Lance(1);
    ASSERT_EQ(starter.demarrages.size(), 1u);
    // The working folder is the command's folder with a trailing slash. The path containing a
    // space stays one program and is not split into arguments.
    EXPECT_EQ(starter.demarrages[0],
              (FakeStarter::Demarrage{"/opt/Mes outils/calc", {}, "/opt/Mes outils/"}));
    EXPECT_EQ(module->OutilCourant, 0);
    EXPECT_EQ(module->findWindow("av04"), bar) << "the bar stays open";
    // "EXE" is no program: the internal browser gets the command as an address.
    bar->Lance(2);
    EXPECT_EQ(starter.demarrages.size(), 1u);
    EXPECT_EQ(adresses, QStringList{"/opt/x/EXE"});
}

TEST_F(Av04Test, EntreeWebDansLeNavigateurExterneOuInterne) {
    ecritIni(entree(1, "http://un.fr/?a=1&b=2", "url") + entree(2, "www.deux.fr", "url") +
             entree(3, "/bin/x", "exe"));
    // The external browser setting is split on whitespace: the first word is the program, and the
    // remaining words are passed as arguments before the address.
    module->parametres.NavigateurExterne = "/usr/bin/nav --neuf";
    Av04* bar = ouvre();
    bar->Lance(2);
    ASSERT_EQ(starter.demarrages.size(), 1u);
    EXPECT_EQ(starter.demarrages[0],
              (FakeStarter::Demarrage{"/usr/bin/nav", {"--neuf", "www.deux.fr"}, ""}));
    // A web entry records its number as the current tool, whereas the program launch in the
    // previous test left it at 0.
    EXPECT_EQ(module->OutilCourant, 2);
    EXPECT_EQ(navigateursCrees, 0);

    // Blank external browser: the internal one, made once, then sent each new address.
    module->parametres.NavigateurExterne = "  ";
    bar->Lance(1);
    bar->Lance(2);
    EXPECT_EQ(module->OutilCourant, 2);
    EXPECT_EQ(navigateursCrees, 1);
    EXPECT_EQ(adresses, (QStringList{"http://un.fr/?a=1&b=2", "www.deux.fr"}));
    EXPECT_EQ(starter.demarrages.size(), 1u);
    auto* navigateur = qobject_cast<NavigateurFaux*>(module->findWindow("av97"));
    ASSERT_NE(navigateur, nullptr);
    // The fake keeps the last address it was sent as its home page.
    EXPECT_EQ(navigateur->accueil(), "www.deux.fr");
}

TEST_F(Av04Test, SurbrillanceSousLePointeur) {
    ecritIni(entrees(3));
    Av04* bar = ouvre();
    bar->show();
    // The highlight is a box frame on the icon plus bold text on the title. These two helpers read
    // those states for entry j.
    const auto cadre = [&](int j) {
        return enfant<QLabel>(bar, QString("Ico(%1)").arg(j))->frameShape() == QFrame::Box;
    };
    const auto gras = [&](int j) {
        return enfant<QLabel>(bar, QString("Titre(%1)").arg(j))->font().bold();
    };
    survole(enfant(bar, "Ico(2)"));
    EXPECT_TRUE(cadre(2) && gras(2));
    survole(enfant(bar, "Titre(3)"));
    EXPECT_TRUE(cadre(3) && gras(3));
    // Moving to another entry clears the previous one, so at most one entry is highlighted at a
    // time.
    EXPECT_FALSE(cadre(2) || gras(2));
    // Point (5, 300) on the background lies below the third entry, whose icon starts at 1150 twips
    // (77 px) and ends near 109 px, so no entry stays highlighted.
    survole(enfant(bar, "Fond"), QPoint(5, 300));
    for (int j = 1; j <= 3; ++j)
        EXPECT_FALSE(cadre(j) || gras(j)) << j;
}

TEST_F(Av04Test, MenuOutilsOuvreLeConstructeur) {
    ecritIni(entrees(1));
    Av04* bar = ouvre();
    bar->show();
    // A left click on the background offers nothing; a right click pops up "Outils".
    QWidget* fond = enfant(bar, "Fond");
    QTest::mouseClick(fond, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(bar->ti02().Menu()->isVisible());
    QTest::mouseClick(enfant(bar, "Ico(1)"), Qt::RightButton);
    EXPECT_FALSE(bar->ti02().Menu()->isVisible());
    QTest::mouseClick(fond, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_TRUE(bar->ti02().Menu()->isVisible());
    EXPECT_EQ(bar->ti02().Menu()->title(), "Outils");
    QAction* item = bar->ti02().mnu(0);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "Construction menus outils...");
    // Triggering the item closes the bar and shows the builder in its place.
    item->trigger();
    EXPECT_EQ(module->findWindow("av04"), nullptr);
    ASSERT_NE(module->findWindow("av05"), nullptr);
    EXPECT_TRUE(module->findWindow("av05")->isVisible());

    // The hidden button does the same.
    module->unloadWindow("av05");
    bar = ouvre();
    enfant<QAbstractButton>(bar, "SSCommand10")->click();
    EXPECT_EQ(module->findWindow("av04"), nullptr);
    EXPECT_NE(module->findWindow("av05"), nullptr);
}

TEST_F(Av04Test, CaseDeFermeture) {
    ecritIni(entrees(1));
    Av04* bar = ouvre();
    bar->show();
    // Picture2 acts as the close box: a left click unloads the bar.
    QTest::mouseClick(enfant(bar, "Picture2"), Qt::LeftButton);
    EXPECT_EQ(module->findWindow("av04"), nullptr);
}

#include "av04_test.moc"

// An entry's icon that is a named pipe: the bar opens with the program's icon in its place.
TEST_F(Av04Test, IconeTubeNeBloquePas) {
    const QString tube = env.file("tube.ico");
    // A plain open of a FIFO for reading waits for a writer, and none ever comes. The test passes
    // only if the bar does not wait on the pipe; 0600 keeps it readable by the test user.
    ASSERT_EQ(mkfifo(QFile::encodeName(tube).constData(), 0600), 0);
    ecritIni("[Choix1]\r\nIcone=" + tube.toUtf8() +
             "\r\nTitre=T\r\nCommande=/bin/x\r\nType=exe\r\n");
    Av04* bar = ouvre();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(enfant<QLabel>(bar, "Ico(1)")->pixmap().isNull());
}

#include "card/fichiervcard.h"
#include "clients/arbredossiers.h"
#include "clients/av03.h"
#include "clients/selecteur.h"
#include "platform/cheminoctets.h"
#include "platform/parcoursdossiers.h"
#include "platform/textfile.h"
#include "platform/trayicon.h"
#include "platform/winvalues.h"
#include "shell/fenetreprincipale.h"
#include "shell/fondhabillable.h"
#include "shell/shellmodule.h"
#include "support/dialoguesnotes.h"
#include "support/fakeav02.h"
#include "support/limitetaille.h"
#include "support/tempenv.h"
#include "support/utf8.h"
#include "timelog/chrono.h"
#include "timelog/journaltemps.h"
#include "widgets/boitepicture.h"
#include "widgets/boutonimage.h"
#include "widgets/outline.h"
#include "widgets/panneau3d.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QTest>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <vector>

void PrintTo(const QString& texte, std::ostream* os) {
    *os << '"' << texte.toStdString() << '"';
}

namespace {

int tw(int twips) {
    return WinValues::twipsToPixels(twips);
}

QStringList textes(const QComboBox* combo) {
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

// The browser's tree as shown: one line a node, two blanks of indent a level.
QStringList arbreDe(const QWidget& navigateur) {
    QStringList lignes;
    const auto* outline = navigateur.findChild<const Outline*>(u("Outline1"));
    if (!outline)
        return lignes;
    for (QTreeWidgetItemIterator it(const_cast<Outline*>(outline)); *it; ++it) {
        int profondeur = 0;
        for (auto* p = (*it)->parent(); p; p = p->parent())
            ++profondeur;
        lignes << QString(profondeur * 2, QLatin1Char(' ')) + (*it)->text(0);
    }
    return lignes;
}

// The parts of the main window that the selector dresses, as the main window offers them: its
// two panels and the three inside the selection panel, the launch buttons' pictures, and the
// hidden lists as data.
class FaussePrincipale : public QWidget, public FenetrePrincipale {
  public:
    FaussePrincipale(SelecteurInterface& selecteur, const QString& fiches) : fiches_(fiches) {
        setObjectName(u("av01"));
        setGeometry(0, 0, tw(4000), tw(1275));
        auto* entete = new BoitePicture(this);
        entete->setObjectName(u("Picture1"));
        entete->setGeometry(0, 0, tw(4000), tw(1275));
        for (int i = 1; i <= 4; ++i) {
            auto* lance = new BoutonImage(entete);
            lance->setObjectName(u("Lance(%1)").arg(i));
            lance->setGeometry(tw(350 + 800 * (i - 1)), tw(300), tw(600), tw(600));
            QImage image(40, 40, QImage::Format_RGB32);
            image.fill(QColor(10 * i, 0, 0));
            lance->setPicture(QPixmap::fromImage(image));
            QObject::connect(lance, &BoutonImage::clicked,
                             [&selecteur, i] { selecteur.Lance_Click(i); });
            lance_[static_cast<std::size_t>(i - 1)] = lance;
        }
        for (int i = 0; i < 2; ++i) {
            vignettes_[static_cast<std::size_t>(i)] = new QFrame(this);
            vignettes_[static_cast<std::size_t>(i)]->setObjectName(u("vignette(%1)").arg(i));
            vignettes_[static_cast<std::size_t>(i)]->hide();
        }
        vignettes_[0]->setGeometry(0, tw(1275 - 520), tw(5000), tw(520));
        vignettes_[1]->setGeometry(tw(30), tw(1275 - 1950), tw(3975), tw(1950));
        const auto panneau = [this](const char* nom, QRect place) {
            auto* p = new Panneau3D(vignettes_[1]);
            p->setObjectName(u(nom));
            p->setGeometry(tw(place.x()), tw(place.y()), tw(place.width()), tw(place.height()));
            return p;
        };
        saisie_ = panneau("Saisie", QRect(60, 450, 3825, 975));
        identite_ = panneau("identite", QRect(75, 915, 3825, 945));
        identite_->hide();
        newDoss_ = panneau("NewDoss", QRect(75, 1305, 3825, 555));
        newDoss_->hide();
    }

    QWidget* fenetre() override { return this; }
    bool estFermee() const override { return false; }
    void montreOngletOuvert() override {}
    void montreOngletFerme() override {}
    int hauteurEntete() const override { return 1275; }
    // This one shows all of itself.
    int hauteurVisible() const override { return height(); }
    void poseHauteurVisible(int pixels) override { resize(width(), pixels); }
    QWidget* vignette(int index) override {
        return index == 0 || index == 1 ? vignettes_[static_cast<std::size_t>(index)] : nullptr;
    }
    QWidget* identite() override { return identite_; }
    QWidget* NewDoss() override { return newDoss_; }
    QWidget* Saisie() override { return saisie_; }
    QPixmap imageLance(int index) const override {
        return lance_[static_cast<std::size_t>(index - 1)]->picture();
    }
    QString File1() const override { return fiches_ + u("/"); }
    QString Dir1() const override { return dir1_; }
    const QStringList& Dir1Dossiers() const override { return dossiers_; }
    bool pointeDir1(const QString& dossier) override {
        const auto noms = ParcoursDossiers::nomsDesDossiers(dossier);
        if (!noms)
            return false;
        dir1_ = dossier;
        dossiers_ = *noms;
        return true;
    }
    void repeintPanneaux(const QString&) override {}
    TrayIcon& trayIco() override { return tray_; }
    void chargeSkin(const QString&, const QString&) override {}

  private:
    QString fiches_;
    QString dir1_;
    QStringList dossiers_;
    std::array<BoutonImage*, 4> lance_{};
    std::array<QFrame*, 2> vignettes_{};
    Panneau3D* saisie_ = nullptr;
    Panneau3D* identite_ = nullptr;
    Panneau3D* newDoss_ = nullptr;
    TrayIcon tray_;
};

std::unique_ptr<FaussePrincipale> principale(ShellModule& shell, SelecteurInterface& selecteur,
                                             const QString& fiches) {
    auto av01 = std::make_unique<FaussePrincipale>(selecteur, fiches);
    shell.setPrincipale(av01.get());
    selecteur.installe(*av01);
    av01->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(av01.get()));
    return av01;
}

class SelecteurTest : public ::testing::Test {
  protected:
    void SetUp() override {
        docs = env.file(u("docs"));
        Parametres& p = shell.parametres;
        p.RepDocuments = docs;
        p.RepDossiers = u("~dossiers");
        p.RepFiches = u("~fiches");
        p.RepSkin = env.file(u("skin"));
        ASSERT_TRUE(env.makeFolder(u("docs/~dossiers/Dupont,Jean/Bail")));
        ASSERT_TRUE(env.makeFolder(u("docs/~dossiers/Dupont,Jean/Achat")));
        ASSERT_TRUE(env.makeFolder(u("docs/~fiches")));
        ASSERT_TRUE(env.makeFolder(u("skin")));
        QImage fond(30, 20, QImage::Format_RGB32);
        fond.fill(Qt::blue);
        ASSERT_TRUE(fond.save(env.file(u("skin/fond.bmp")), "BMP"));
        for (const char* carte : {"Dupont,Jean.vcf", "durand,Marie.VCF", "Martin,Paul.vcf",
                                  "Seul.vcf", "Étude,Prenom.vcf"})
            ecrit(u("docs/~fiches/") + u(carte), "BEGIN:VCARD\r\nEND:VCARD\r\n");

        for (const char* nom : {"av03", "av04", "fc01", "av98"})
            shell.registerWindow(u(nom), [](ShellModule&) { return std::make_unique<QWidget>(); });
        shell.registerWindow(u("av02"), [](ShellModule&) { return std::make_unique<FakeAv02>(); });
        auto selecteur = std::make_unique<Selecteur>(shell);
        sel = selecteur.get();
        shell.setSelecteur(std::move(selecteur));
        // The panels roll at once.
        p.VitesseAffichage = 0;
        av01 = principale(shell, *sel, docs + u("/~fiches"));
    }
    void TearDown() override { shell.retirePrincipale(av01.get()); }

    void ecrit(const QString& relatif, const QByteArray& octets) {
        QFile f(env.file(relatif));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
    }

    template <typename T = QWidget> T* w(const QString& nom) {
        T* trouve = av01->findChild<T*>(nom);
        EXPECT_TRUE(trouve) << nom.toStdString();
        return trouve;
    }
    QComboBox* combo1() { return w<QComboBox>(u("Combo1")); }
    QComboBox* combo2() { return w<QComboBox>(u("Combo2")); }

    void clic(const QString& nom) { QTest::mouseClick(w(nom), Qt::LeftButton); }

    // The pointer passing over a control, no button down.
    void survole(const QString& nom, QPoint ou = {2, 2}) {
        QWidget* cible = w(nom);
        QMouseEvent passage(QEvent::MouseMove, ou, cible->mapToGlobal(ou), Qt::NoButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(cible, &passage);
    }

    // Opens the list and clicks the entry, as a user picks it.
    void choisit(QComboBox* combo, const QString& texte) {
        const int rang = combo->findText(texte);
        ASSERT_GE(rang, 0) << texte.toStdString();
        combo->showPopup();
        QAbstractItemView* vue = combo->view();
        const QModelIndex index = vue->model()->index(rang, 0);
        vue->setCurrentIndex(index);
        QTest::keyClick(vue, Qt::Key_Return);
        ASSERT_EQ(combo->currentText(), texte);
    }

    QStringList dossiersSous(const QString& relatif) const {
        return QDir(env.file(relatif))
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    }

    TempEnv env;
    QString docs;
    DialoguesNotes dialogues;
    ShellModule shell{ShellEnvironment{env.path(), nullptr, &dialogues}};
    Selecteur* sel = nullptr;
    std::unique_ptr<FaussePrincipale> av01;
};

// In the card list's order: French order, accented capitals among their letters.
const QStringList kTous = {u("Dupont Jean"), u("durand Marie"), u("Étude Prenom"),
                           u("Martin Paul")};

TEST_F(SelecteurTest, LaunchWithoutLetterStripListsEveryClient) {
    clic(u("Lance(1)"));
    EXPECT_EQ(shell.selectionEnCours.ActionEnCours, ActionChoisie::TempsPasse);
    EXPECT_EQ(w<Panneau3D>(u("Bandeau"))->caption(), u("Temps passé"));
    EXPECT_EQ(textes(combo1()), kTous);
    EXPECT_TRUE(combo2()->isVisible());
    EXPECT_EQ(av01->height(), tw(1275 + 1950 - 80));

    clic(u("Lance(2)"));
    EXPECT_EQ(w<Panneau3D>(u("Bandeau"))->caption(), u("Fiche client"));
    EXPECT_EQ(textes(combo1()), kTous + QStringList{Selecteur::kNouveauClient});
    EXPECT_FALSE(combo2()->isVisible());
    EXPECT_FALSE(w(u("Label3"))->isVisible());
}

TEST_F(SelecteurTest, LetterStripListsTheClientsOfALetter) {
    shell.parametres.IndexAlpha = true;
    clic(u("Lance(3)"));
    EXPECT_EQ(shell.selectionEnCours.ActionEnCours, ActionChoisie::DossierClient);
    EXPECT_EQ(av01->height(), tw(1590));
    EXPECT_EQ(combo1()->count(), 0);

    auto* d = w<QLabel>(u("lettre(4)"));
    EXPECT_EQ(d->text(), u("D"));
    EXPECT_EQ(d->geometry(), QRect(tw(1065), tw(100), tw(150), tw(315)));
    clic(u("lettre(4)"));
    EXPECT_EQ(textes(combo1()),
              QStringList({u("Dupont Jean"), u("durand Marie"), Selecteur::kNouveauClient}));
    EXPECT_EQ(w<Panneau3D>(u("Bandeau"))->caption(), u("Dossier client"));
    EXPECT_EQ(shell.selectionEnCours.CheminClient, docs + u("/~dossiers/"));

    clic(u("lettre(5)")); // no client under E: Étude is listed with every client only
    EXPECT_EQ(textes(combo1()), QStringList({Selecteur::kNouveauClient}));
    clic(u("Image1"));
    EXPECT_EQ(textes(combo1()), kTous + QStringList{Selecteur::kNouveauClient});

    // The letter under the pointer is highlighted; a move elsewhere puts it back.
    auto* m = w<QLabel>(u("lettre(13)"));
    survole(u("lettre(13)"));
    EXPECT_TRUE(m->font().bold());
    EXPECT_EQ(m->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(m->palette().color(QPalette::Window), QColor(255, 255, 0));
    survole(u("lettre(14)"));
    EXPECT_FALSE(m->font().bold());
    EXPECT_TRUE(w<QLabel>(u("lettre(14)"))->font().bold());
    survole(u("vignette(0)"));
    EXPECT_FALSE(w<QLabel>(u("lettre(14)"))->font().bold());
    EXPECT_EQ(w<QLabel>(u("lettre(14)"))->palette().color(QPalette::Window), QColor(255, 255, 255));
}

// A typed name is used exactly as typed, even where a listed name begins with it: the time or
// the card must not go to another client or matter.
TEST_F(SelecteurTest, TypedNamesAreNeverCompletedFromTheLists) {
    clic(u("Lance(2)"));
    av01->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(av01.get()));
    QTest::mouseClick(combo1()->lineEdit(), Qt::LeftButton);
    QTest::keyClicks(combo1()->lineEdit(), u("Mart"));
    EXPECT_EQ(combo1()->currentText(), u("Mart"));
    clic(u("SSCommand3"));
    EXPECT_EQ(shell.selectionEnCours.ClientChoisi, u("Mart"));
    EXPECT_EQ(shell.etatFiche.FicheClient, docs + u("/~fiches/Mart.vcf"));

    clic(u("Lance(1)"));
    choisit(combo1(), u("Dupont Jean"));
    QTest::mouseClick(combo2()->lineEdit(), Qt::LeftButton);
    QTest::keyClicks(combo2()->lineEdit(), u("Ba"));
    EXPECT_EQ(combo2()->currentText(), u("Ba"));
    clic(u("SSCommand3"));
    EXPECT_EQ(shell.selectionEnCours.DossierChoisi, u("Ba"));
    EXPECT_EQ(dossiersSous(u("docs/~dossiers/Dupont,Jean")),
              QStringList({u("Achat"), u("Ba"), u("Bail")}));
}

TEST_F(SelecteurTest, PickedClientListsItsMatters) {
    clic(u("Lance(1)"));
    choisit(combo1(), u("Dupont Jean"));
    EXPECT_EQ(textes(combo2()), QStringList({u("Achat"), u("Bail"), Selecteur::kNouveauDossier}));
    EXPECT_EQ(shell.selectionEnCours.CheminClient, docs + u("/~dossiers/Dupont,Jean/"));
    choisit(combo1(), u("Martin Paul")); // no folder yet
    EXPECT_EQ(textes(combo2()), QStringList({Selecteur::kNouveauDossier}));
}

// A refilled list starts blank with no entry current: Down reaches its first entry, never the
// "<Nouveau ...>" entry after it.
TEST_F(SelecteurTest, DownInABlankBoxReachesTheFirstEntryOfTheRefilledList) {
    shell.parametres.IndexAlpha = true;
    clic(u("Lance(3)"));
    clic(u("lettre(13)"));
    ASSERT_EQ(textes(combo1()), QStringList({u("Martin Paul"), Selecteur::kNouveauClient}));
    av01->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(av01.get()));
    combo1()->setFocus();
    QTest::keyClick(combo1(), Qt::Key_Down);
    EXPECT_EQ(combo1()->currentText(), u("Martin Paul"));
    EXPECT_FALSE(w(u("identite"))->isVisible());

    clic(u("Lance(3)"));
    clic(u("lettre(4)"));
    combo1()->setFocus();
    QTest::keyClick(combo1(), Qt::Key_Down);
    EXPECT_EQ(combo1()->currentText(), u("Dupont Jean"));
    EXPECT_EQ(textes(combo2()), QStringList({u("Achat"), u("Bail"), Selecteur::kNouveauDossier}));
    EXPECT_EQ(combo2()->currentText(), QString());
    combo2()->setFocus();
    QTest::keyClick(combo2(), Qt::Key_Down);
    EXPECT_EQ(combo2()->currentText(), u("Achat"));
    EXPECT_FALSE(w(u("NewDoss"))->isVisible());
}

// A box the user empties, by hand or by cancelling a new-name panel, starts again from the top:
// Down reaches the list's first entry, not the one after the entry picked before.
TEST_F(SelecteurTest, DownInAnEmptiedBoxReachesTheFirstEntry) {
    clic(u("Lance(3)"));
    av01->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(av01.get()));
    const struct {
        QComboBox* combo;
        QString choisi, premier, nouveau;
        const char* annule;
    } cas[] = {
        {combo1(), u("Martin Paul"), u("Dupont Jean"), Selecteur::kNouveauClient, "SSCommand6"},
        // The matters of Dupont Jean, listed by Down in the client box.
        {combo2(), u("Bail"), u("Achat"), Selecteur::kNouveauDossier, "SSCommand2"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.combo->objectName().toStdString());
        choisit(c.combo, c.choisi);
        c.combo->setFocus();
        QTest::keyClick(c.combo->lineEdit(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(c.combo->lineEdit(), Qt::Key_Backspace);
        ASSERT_EQ(c.combo->currentText(), QString());
        QTest::keyClick(c.combo, Qt::Key_Down);
        EXPECT_EQ(c.combo->currentText(), c.premier);

        // "<Nouveau ...>", then the panel's cancel: the box is empty, and Down goes to the top.
        choisit(c.combo, c.nouveau);
        clic(u(c.annule));
        ASSERT_EQ(c.combo->currentText(), QString());
        QTest::keyClick(c.combo, Qt::Key_Down);
        EXPECT_EQ(c.combo->currentText(), c.premier);
    }
    EXPECT_EQ(textes(combo2()), QStringList({u("Achat"), u("Bail"), Selecteur::kNouveauDossier}));
}

// The card list is read at the load and after a card stub is made, not at each letter: a card
// that another program makes or removes meanwhile shows at the next reading, and is not lost.
TEST_F(SelecteurTest, CardsMadeOrRemovedByAnotherProgramShowAtTheNextReading) {
    clic(u("Lance(1)"));
    ASSERT_EQ(textes(combo1()), kTous);
    ecrit(u("docs/~fiches/Neuf,Autre.vcf"), "BEGIN:VCARD\r\nEND:VCARD\r\n");
    ASSERT_TRUE(QFile::remove(env.file(u("docs/~fiches/Martin,Paul.vcf"))));
    clic(u("Lance(1)"));
    EXPECT_EQ(textes(combo1()), kTous);

    QTest::keyClicks(combo1()->lineEdit(), u("Nouveau Client"));
    QTest::keyClicks(combo2()->lineEdit(), u("Litige"));
    clic(u("SSCommand3"));
    ASSERT_TRUE(QFile::exists(env.file(u("docs/~fiches/Nouveau,Client.vcf"))));
    clic(u("Lance(1)"));
    EXPECT_EQ(textes(combo1()), QStringList({u("Dupont Jean"), u("durand Marie"), u("Étude Prenom"),
                                             u("Neuf Autre"), u("Nouveau Client")}));
}

// The cards are read away from the window's thread once a main window has loaded: a launch that
// comes before the reading has even begun waits for it, and lists the cards as they are then.
TEST_F(SelecteurTest, ALaunchBeforeTheCardsAreReadWaitsForThem) {
    ecrit(u("docs/~fiches/Neuf,Autre.vcf"), "BEGIN:VCARD\r\nEND:VCARD\r\n");
    shell.retirePrincipale(av01.get());
    auto autre = std::make_unique<FaussePrincipale>(*sel, docs + u("/~fiches"));
    shell.setPrincipale(autre.get());
    sel->installe(*autre);
    QTest::mouseClick(autre->findChild<QWidget*>(u("Lance(1)")), Qt::LeftButton);
    auto* liste = autre->findChild<QComboBox*>(u("Combo1"));
    ASSERT_TRUE(liste);
    EXPECT_EQ(textes(liste), kTous + QStringList{u("Neuf Autre")});
    shell.retirePrincipale(autre.get());
}

TEST_F(SelecteurTest, NewClientPanelAcceptAndCancel) {
    clic(u("Lance(3)"));
    choisit(combo1(), Selecteur::kNouveauClient);
    EXPECT_TRUE(w(u("identite"))->isVisible());
    EXPECT_FALSE(w(u("Saisie"))->isEnabled());
    QTest::keyClicks(w(u("NOMtxt")), u("  dUPUIS "));
    QTest::keyClicks(w(u("PRENOMtxt")), u("anne-marie"));
    clic(u("SSCommand5"));
    EXPECT_FALSE(w(u("identite"))->isVisible());
    EXPECT_TRUE(w(u("Saisie"))->isEnabled());
    EXPECT_EQ(combo1()->currentText(), u(" dupuis Anne-marie"));
    EXPECT_EQ(textes(combo1()).mid(kTous.size()),
              QStringList({Selecteur::kNouveauClient, u(" dupuis Anne-marie")}));
    EXPECT_EQ(textes(combo2()), QStringList({Selecteur::kNouveauDossier}));
    EXPECT_EQ(dossiersSous(u("docs/~dossiers")), QStringList({u("Dupont,Jean")})); // nothing made

    choisit(combo1(), Selecteur::kNouveauClient);
    EXPECT_TRUE(w<QLineEdit>(u("NOMtxt"))->text().isEmpty());
    clic(u("SSCommand6"));
    EXPECT_FALSE(w(u("identite"))->isVisible());
    EXPECT_TRUE(w(u("Saisie"))->isEnabled());
    EXPECT_EQ(combo1()->currentText(), QString());
}

TEST_F(SelecteurTest, NewMatterPanelAcceptAndCancel) {
    clic(u("Lance(1)"));
    choisit(combo1(), u("Dupont Jean"));
    choisit(combo2(), Selecteur::kNouveauDossier);
    EXPECT_TRUE(w(u("NewDoss"))->isVisible());
    EXPECT_FALSE(w(u("Saisie"))->isEnabled());
    QTest::keyClicks(w(u("DOSStxt")), u("contrat BAIL "));
    clic(u("SSCommand1"));
    EXPECT_FALSE(w(u("NewDoss"))->isVisible());
    EXPECT_EQ(combo2()->currentText(), u("Contrat bail"));
    EXPECT_EQ(combo2()->findText(u("Contrat bail")), -1);

    choisit(combo2(), Selecteur::kNouveauDossier);
    clic(u("SSCommand2"));
    EXPECT_FALSE(w(u("NewDoss"))->isVisible());
    EXPECT_TRUE(w(u("Saisie"))->isEnabled());
    EXPECT_EQ(combo2()->currentText(), QString());
}

TEST_F(SelecteurTest, OkOfTimeSpentMakesCardAndFoldersAndShowsTheStopwatch) {
    clic(u("Lance(1)"));
    QTest::keyClicks(combo1()->lineEdit(), u("Neuf Client Second"));
    QTest::keyClicks(combo2()->lineEdit(), u("Litige"));
    clic(u("SSCommand3"));

    const SelectionEnCours& s = shell.selectionEnCours;
    EXPECT_EQ(s.ClientChoisi, u("Neuf Client Second"));
    EXPECT_EQ(s.DossierChoisi, u("Litige"));
    EXPECT_EQ(s.CheminClient, docs + u("/~dossiers/Neuf,Client Second/"));
    QFile carte(env.file(u("docs/~fiches/Neuf,Client Second.vcf")));
    ASSERT_TRUE(carte.open(QIODevice::ReadOnly));
    EXPECT_EQ(carte.readAll(), "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Neuf;Client Second;;\r\n"
                               "FN:Neuf Client Second\r\nEND:VCARD\r\n");
    EXPECT_EQ(dossiersSous(u("docs/~dossiers/Neuf,Client Second")), QStringList({u("Litige")}));

    QWidget* av02 = shell.findWindow(u("av02"));
    ASSERT_TRUE(av02);
    EXPECT_TRUE(av02->isVisible());
    EXPECT_EQ(static_cast<FakeAv02*>(av02)->fond.size(), QSize(30, 20));

    // The card list is read again: the new client is listed at the next letter.
    clic(u("Lance(1)"));
    EXPECT_TRUE(textes(combo1()).contains(u("Neuf Client Second")));
}

// A named pipe in place of the skin's header picture never holds the stopwatch's start: it
// starts on its own background.
TEST_F(SelecteurTest, PipeInPlaceOfTheSkinsHeaderNeverHoldsTheStopwatch) {
    ASSERT_TRUE(QFile::remove(env.file(u("skin/fond.bmp"))));
    ASSERT_EQ(mkfifo(QFile::encodeName(env.file(u("skin/fond.bmp"))).constData(), 0600), 0);
    clic(u("Lance(1)"));
    QTest::keyClicks(combo1()->lineEdit(), u("Dupont Jean"));
    QTest::keyClicks(combo2()->lineEdit(), u("Bail"));
    clic(u("SSCommand3"));
    QWidget* av02 = shell.findWindow(u("av02"));
    ASSERT_TRUE(av02);
    EXPECT_TRUE(av02->isVisible());
    EXPECT_TRUE(static_cast<FakeAv02*>(av02)->fond.isNull());
}

TEST_F(SelecteurTest, OkOfClientCardSetsTheCardRequestAndMakesNoMatterFolder) {
    ecrit(u("docs/~fiches/Dupont,Jean.vcf"), "BEGIN:VCARD\r\nN:Dupont;Jean\r\nEND:VCARD\r\n");
    clic(u("Lance(1)"));
    QTest::keyClicks(combo2()->lineEdit(), u("Reste"));
    clic(u("Lance(2)"));
    choisit(combo1(), u("Dupont Jean"));
    clic(u("SSCommand3"));
    EXPECT_EQ(shell.etatFiche.FicheClient, docs + u("/~fiches/Dupont,Jean.vcf"));
    EXPECT_TRUE(shell.etatFiche.ChargeFiche);
    ASSERT_TRUE(shell.findWindow(u("fc01")));
    EXPECT_TRUE(shell.findWindow(u("fc01"))->isVisible());
    EXPECT_EQ(dossiersSous(u("docs/~dossiers/Dupont,Jean")), QStringList({u("Achat"), u("Bail")}));
    QFile carte(env.file(u("docs/~fiches/Dupont,Jean.vcf"))); // an existing card is kept
    ASSERT_TRUE(carte.open(QIODevice::ReadOnly));
    EXPECT_EQ(carte.readAll(), "BEGIN:VCARD\r\nN:Dupont;Jean\r\nEND:VCARD\r\n");
}

TEST_F(SelecteurTest, OkOfClientFolderWithNothingChosenOpensEveryClient) {
    clic(u("Lance(3)"));
    clic(u("SSCommand3"));
    EXPECT_EQ(shell.selectionEnCours.CheminClient, docs + u("/~dossiers/"));
    EXPECT_TRUE(shell.findWindow(u("av03")));
    EXPECT_EQ(dossiersSous(u("docs/~dossiers")), QStringList({u("Dupont,Jean")}));
    EXPECT_EQ(dossiersSous(u("docs/~fiches")).size(), 5);
}

TEST_F(SelecteurTest, OkOfClientFolderWhileTheBrowserIsOpenBuildsItForTheNewChoice) {
    shell.registerWindow(u("av03"), [](ShellModule& s) { return std::make_unique<Av03>(s); });
    ASSERT_TRUE(env.makeFolder(u("docs/~dossiers/Martin,Paul")));
    clic(u("Lance(3)"));
    choisit(combo1(), u("Dupont Jean"));
    choisit(combo2(), u("Bail"));
    clic(u("SSCommand3"));
    QPointer<Av03> premier = shell.findWindowAs<Av03>(u("av03"));
    ASSERT_TRUE(premier);
    EXPECT_EQ(premier->arbre().noeuds().front().texte, u("Dupont,Jean"));

    clic(u("Lance(3)"));
    choisit(combo1(), u("Martin Paul"));
    QTest::keyClicks(combo2()->lineEdit(), u("Vente"));
    clic(u("SSCommand3"));
    auto* second = shell.findWindowAs<Av03>(u("av03"));
    ASSERT_TRUE(second);
    EXPECT_NE(second, premier.data());
    EXPECT_EQ(second->arbre().noeuds().front().texte, u("Martin,Paul"));
    EXPECT_EQ(second->arbre().noeuds().back().texte, u("Vente"));
    EXPECT_EQ(second->dossierCourant(), docs + u("/~dossiers/Martin,Paul/"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(premier.isNull());
}

TEST_F(SelecteurTest, EmptyClientShowsTheErrorPanel) {
    for (int action : {1, 2}) {
        clic(u("Lance(%1)").arg(action));
        clic(u("SSCommand3"));
        auto* erreur = w(u("Erreur"));
        EXPECT_TRUE(erreur->isVisible());
        EXPECT_EQ(w<QLabel>(u("Label2"))->text(), u("Vous devez choisir un client ! "));
        EXPECT_EQ(w<BoutonImage>(u("Lance(0)"))->picture().toImage(),
                  w<BoutonImage>(u("Lance(%1)").arg(action))->picture().toImage());
        EXPECT_TRUE(w(u("vignette(1)"))->isVisible());
        clic(u("SSCommand8"));
        EXPECT_FALSE(erreur->isVisible());
    }
    EXPECT_FALSE(shell.findWindow(u("av02")));
    EXPECT_FALSE(shell.findWindow(u("fc01")));
}

TEST_F(SelecteurTest, RefusedNamesMakeNothingAndSayWhy) {
    struct Cas {
        int action;
        const char* client;
        const char* dossier;
    };
    // Names longer than a file name can be: nothing is made and no stop can then fail.
    const std::string longClient = std::string(260, 'L') + " Jean";
    const std::string longDossier(256, 'D');
    for (const Cas& c :
         {Cas{1, "..", "x"}, Cas{2, "a/b c", ""}, Cas{3, "Dupont Jean", "../../x"},
          Cas{3, "", ".."}, Cas{1, "Dupont Jean", "x/y"}, Cas{1, longClient.c_str(), "x"},
          Cas{1, "Dupont Jean", longDossier.c_str()}}) {
        clic(u("Lance(%1)").arg(c.action));
        QTest::keyClicks(combo1()->lineEdit(), u(c.client));
        if (c.action != 2)
            QTest::keyClicks(combo2()->lineEdit(), u(c.dossier));
        clic(u("SSCommand3"));
        EXPECT_TRUE(w(u("Erreur"))->isVisible()) << c.client << " / " << c.dossier;
        EXPECT_NE(w<QLabel>(u("Label2"))->text(), u("Vous devez choisir un client ! "));
        EXPECT_FALSE(w<QLabel>(u("Label2"))->text().isEmpty());
        clic(u("SSCommand8"));
    }
    EXPECT_EQ(dossiersSous(u("docs")), QStringList({u("~dossiers"), u("~fiches")}));
    EXPECT_EQ(dossiersSous(u("docs/~dossiers")), QStringList({u("Dupont,Jean")}));
    EXPECT_EQ(dossiersSous(u("docs/~dossiers/Dupont,Jean")), QStringList({u("Achat"), u("Bail")}));
    EXPECT_EQ(dossiersSous(u("docs/~fiches")).size(), 5);
    EXPECT_EQ(QDir(env.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
              QStringList({u("docs"), u("skin")}));
    for (const char* fenetre : {"av02", "fc01", "av03"})
        EXPECT_FALSE(shell.findWindow(u(fenetre))) << fenetre;
}

// Line breaks and tabs separate the time log's records and fields: typed (here pasted) into a
// name they are refused, in the lists as in the new-client panel. A listed matter folder made
// by another program with a line break in its name is taken.
// A card whose file name is not UTF-8 (brought from Windows) lists under its Windows-1252
// reading, and "Fiche client" opens that very file: no card stub is made under the name read,
// and the card is read and saved where it lies.
TEST_F(SelecteurTest, ClientCardWhoseNameIsNotUtf8OpensThatVeryFile) {
    const QByteArray fiches = QFile::encodeName(docs + u("/~fiches/"));
    const QByteArray carte = fiches + "Caf\xe9,Jean.vcf";
    const QByteArray contenu = "BEGIN:VCARD\r\nN:Caf\xc3\xa9;Jean\r\nEND:VCARD\r\n";
    {
        const int fd = ::open(carte.constData(), O_WRONLY | O_CREAT | O_EXCL, 0640);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, contenu.constData(), static_cast<size_t>(contenu.size())),
                  contenu.size());
        ::close(fd);
    }
    // A new client's stub makes the list read again.
    clic(u("Lance(2)"));
    QTest::keyClicks(combo1()->lineEdit(), u("Neuf Client"));
    clic(u("SSCommand3"));
    clic(u("Lance(2)"));
    choisit(combo1(), u("Café Jean"));
    clic(u("SSCommand3"));
    EXPECT_EQ(CheminOctets::octets(shell.etatFiche.FicheClient), carte);
    EXPECT_FALSE(QFile::exists(docs + u("/~fiches/Café,Jean.vcf")));

    ChampsFiche champs;
    EXPECT_EQ(FichierVcard::LitFiche(shell.etatFiche.FicheClient, champs,
                                     FichierVcard::Dialecte::Varnotek),
              FichierVcard::Lecture::Lue);
    const QByteArray nouveau = "BEGIN:VCARD\r\nEND:VCARD\r\n";
    ASSERT_TRUE(TextFile::replaceAtomically(shell.etatFiche.FicheClient, nouveau));
    struct stat info {};
    ASSERT_EQ(::stat(carte.constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(info.st_size, nouveau.size());
    const auto entrees = ParcoursDossiers::entrees(fiches);
    ASSERT_TRUE(entrees);
    std::vector<QByteArray> noms;
    for (const auto& e : *entrees)
        noms.push_back(e.nom);
    std::sort(noms.begin(), noms.end());
    EXPECT_EQ(noms, (std::vector<QByteArray>{"Caf\xe9,Jean.vcf", "Dupont,Jean.vcf",
                                             "Martin,Paul.vcf", "Neuf,Client.vcf", "Seul.vcf",
                                             "durand,Marie.VCF", "\xc3\x89tude,Prenom.vcf"}));
    // The temporary folder cannot take away a name that is not UTF-8.
    EXPECT_EQ(::unlink(carte.constData()), 0);
}

// A matter folder whose name is not UTF-8 lists under its Windows-1252 reading; choosing it
// addresses that very folder: none is made under the name read, and the browser's matter
// node is that folder.
TEST_F(SelecteurTest, MatterWhoseNameIsNotUtf8AddressesThatVeryFolder) {
    const QByteArray client = QFile::encodeName(docs + u("/~dossiers/Dupont,Jean/"));
    ASSERT_EQ(::mkdir((client + "Caf\xe9").constData(), 0700), 0);
    clic(u("Lance(1)"));
    choisit(combo1(), u("Dupont Jean"));
    choisit(combo2(), u("Café"));
    clic(u("SSCommand3"));
    const SelectionEnCours& s = shell.selectionEnCours;
    EXPECT_EQ(s.DossierChoisi, u("Café"));
    EXPECT_EQ(CheminOctets::octets(s.NomRepDossier), "Caf\xe9");
    EXPECT_FALSE(QFileInfo::exists(docs + u("/~dossiers/Dupont,Jean/Café")));
    const ArbreDossiers arbre(s.CheminClient, s.DossierChoisi, s.NomRepDossier);
    EXPECT_EQ(arbre.octetsDe(1), client + "Caf\xe9");

    // A UTF-8 matter is named by what the list shows.
    clic(u("Lance(1)"));
    choisit(combo1(), u("Dupont Jean"));
    choisit(combo2(), u("Bail"));
    clic(u("SSCommand3"));
    EXPECT_TRUE(s.NomRepDossier.isEmpty());
    // The temporary folder cannot take away a name that is not UTF-8.
    EXPECT_EQ(::rmdir((client + "Caf\xe9").constData()), 0);
}

// A client whose card and folder names are not UTF-8 (brought from Windows): the card's bytes
// lead to the folder's. Choosing the client lists the matters of that very folder, OK makes no
// second folder under the name read, the stopwatch's log goes into that folder and the browser
// shows it, as the user reads its name.
TEST_F(SelecteurTest, ClientWhoseCardAndFolderAreNotUtf8LeadsToThatVeryFolder) {
    const QByteArray client = QFile::encodeName(docs + u("/~dossiers/")) + "Dupont,J\xe9"
                                                                           "an";
    const QByteArray carte = QFile::encodeName(docs + u("/~fiches/")) + "Dupont,J\xe9"
                                                                        "an.vcf";
    ASSERT_EQ(::mkdir(client.constData(), 0700), 0);
    ASSERT_EQ(::mkdir((client + "/Litige").constData(), 0700), 0);
    ASSERT_EQ(::mkdir((client + "/Litige/Pi\xe8"
                                "ces")
                          .constData(),
                      0700),
              0);
    for (const QByteArray& fichier : {carte, client + "/Lettre.txt"}) {
        const int fd = ::open(fichier.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        ASSERT_GE(fd, 0);
        ::close(fd);
    }
    // A new client's stub makes the list read again.
    clic(u("Lance(2)"));
    QTest::keyClicks(combo1()->lineEdit(), u("Neuf Client"));
    clic(u("SSCommand3"));

    clic(u("Lance(1)"));
    choisit(combo1(), u("Dupont Jéan"));
    EXPECT_EQ(textes(combo2()), QStringList({u("Litige"), Selecteur::kNouveauDossier}));
    choisit(combo2(), u("Litige"));
    clic(u("SSCommand3"));
    const SelectionEnCours& s = shell.selectionEnCours;
    EXPECT_EQ(CheminOctets::octets(s.CheminClient), client + "/");
    // No folder under the name read.
    const auto entrees = ParcoursDossiers::entrees(docs + u("/~dossiers"));
    ASSERT_TRUE(entrees);
    std::vector<QByteArray> noms;
    for (const auto& e : *entrees)
        noms.push_back(e.nom);
    std::vector<QByteArray> attendus{"Dupont,J\xe9"
                                     "an",
                                     "Dupont,Jean", "Neuf,Client"};
    std::sort(noms.begin(), noms.end());
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(noms, attendus);

    const Chrono chrono(s.ClientChoisi, s.DossierChoisi, s.CheminClient,
                        QDateTime(QDate(2011, 12, 13), QTime(9, 5, 3)));
    ASSERT_TRUE(JournalTemps::enregistre(chrono, QDateTime(QDate(2011, 12, 13), QTime(10, 20))));
    const auto journal =
        TextFile::readBytes(CheminOctets::chemin(client + "/Temps_Pass\xc3\xa9s.prn"));
    ASSERT_TRUE(journal);
    EXPECT_TRUE(journal->endsWith("Dupont J\xc3\xa9"
                                  "an\tLitige\t13/12/2011\t09:05:03\t01:14:57\r\n"));

    Av03 navigateur(shell);
    EXPECT_EQ(arbreDe(navigateur), QStringList({u("Dupont,Jéan"), u("  Litige"), u("    Pièces")}));
    auto* file1 = navigateur.findChild<QListWidget*>(u("File1"));
    ASSERT_TRUE(file1);
    QStringList documents;
    for (int i = 0; i < file1->count(); ++i)
        documents << file1->item(i)->text();
    EXPECT_EQ(documents, QStringList({u("Lettre.txt"), u("Temps_Passés.prn")}));

    // The temporary folder cannot take away names that are not UTF-8.
    for (const QByteArray& fichier :
         {carte, client + "/Lettre.txt", client + "/Temps_Pass\xc3\xa9s.prn"})
        EXPECT_EQ(::unlink(fichier.constData()), 0) << fichier.constData();
    for (const char* dossier : {"/Litige/Pi\xe8"
                                "ces",
                                "/Litige", ""})
        EXPECT_EQ(::rmdir((client + dossier).constData()), 0) << dossier;
}

TEST_F(SelecteurTest, TypedLineBreaksAndTabsAreRefusedListedOnesTaken) {
    const QString refus = u("Le nom ne doit contenir ni saut de ligne ni tabulation ! ");
    for (const auto& [client, dossier] :
         {std::pair{"Dupont\tJean", "x"}, std::pair{"Dupont Jean", "a\nb"},
          std::pair{"Neuf\rClient", "x"}}) {
        clic(u("Lance(1)"));
        combo1()->lineEdit()->insert(u(client));
        combo2()->lineEdit()->insert(u(dossier));
        clic(u("SSCommand3"));
        EXPECT_TRUE(w(u("Erreur"))->isVisible()) << client << " / " << dossier;
        EXPECT_EQ(w<QLabel>(u("Label2"))->text(), refus);
        clic(u("SSCommand8"));
    }

    clic(u("Lance(2)"));
    choisit(combo1(), Selecteur::kNouveauClient);
    w<QLineEdit>(u("NOMtxt"))->insert(u("Du\npont"));
    w<QLineEdit>(u("PRENOMtxt"))->insert(u("Jean"));
    clic(u("SSCommand5"));
    EXPECT_TRUE(w(u("Erreur"))->isVisible());
    EXPECT_EQ(w<QLabel>(u("Label2"))->text(), refus);
    EXPECT_TRUE(w(u("identite"))->isVisible());
    EXPECT_EQ(combo1()->findText(u("Du\npont Jean")), -1);
    clic(u("SSCommand8"));
    clic(u("SSCommand6"));

    EXPECT_EQ(dossiersSous(u("docs/~dossiers")), QStringList({u("Dupont,Jean")}));
    EXPECT_EQ(dossiersSous(u("docs/~fiches")).size(), 5);
    EXPECT_FALSE(shell.findWindow(u("av02")));

    ASSERT_TRUE(env.makeFolder(u("docs/~dossiers/Dupont,Jean/Ligne\nDeux")));
    clic(u("Lance(1)"));
    choisit(combo1(), u("Dupont Jean"));
    choisit(combo2(), u("Ligne\nDeux"));
    clic(u("SSCommand3"));
    EXPECT_EQ(shell.selectionEnCours.DossierChoisi, u("Ligne\nDeux"));
    EXPECT_TRUE(shell.findWindow(u("av02")));
}

// A client or matter name of blanks alone is an empty one: no client for the stopwatch or the
// card, every client for the folder browser, no matter folder; no folder "," or "   ".
TEST_F(SelecteurTest, BlankNamesCountAsEmpty) {
    for (int action : {1, 2}) {
        clic(u("Lance(%1)").arg(action));
        QTest::keyClicks(combo1()->lineEdit(), u("   "));
        clic(u("SSCommand3"));
        EXPECT_TRUE(w(u("Erreur"))->isVisible()) << action;
        EXPECT_EQ(w<QLabel>(u("Label2"))->text(), Selecteur::kChoisirClient);
        clic(u("SSCommand8"));
    }
    EXPECT_FALSE(shell.findWindow(u("av02")));
    EXPECT_FALSE(shell.findWindow(u("fc01")));

    clic(u("Lance(3)"));
    QTest::keyClicks(combo1()->lineEdit(), u("   "));
    QTest::keyClicks(combo2()->lineEdit(), u("  "));
    clic(u("SSCommand3"));
    EXPECT_TRUE(shell.findWindow(u("av03")));
    EXPECT_EQ(shell.selectionEnCours.ClientChoisi, QString());
    EXPECT_EQ(shell.selectionEnCours.CheminClient, docs + u("/~dossiers/"));

    clic(u("Lance(1)"));
    choisit(combo1(), u("Dupont Jean"));
    QTest::keyClicks(combo2()->lineEdit(), u("   "));
    clic(u("SSCommand3"));
    EXPECT_TRUE(shell.findWindow(u("av02")));
    EXPECT_EQ(shell.selectionEnCours.DossierChoisi, QString());

    EXPECT_EQ(dossiersSous(u("docs/~dossiers")), QStringList({u("Dupont,Jean")}));
    EXPECT_EQ(dossiersSous(u("docs/~dossiers/Dupont,Jean")), QStringList({u("Achat"), u("Bail")}));
    EXPECT_EQ(dossiersSous(u("docs/~fiches")).size(), 5);
    EXPECT_TRUE(dialogues.messages.isEmpty());
}

// A card stub that cannot be written (a full disk, here the file-size limit) is told; the card
// window opens all the same and says that the card could not be read.
TEST_F(SelecteurTest, CardStubThatCannotBeMadeIsTold) {
    clic(u("Lance(2)"));
    QTest::keyClicks(combo1()->lineEdit(), u("Neuf Client"));
    {
        LimiteTaille limite(0);
        clic(u("SSCommand3"));
    }
    ASSERT_EQ(dialogues.messages.size(), 1);
    EXPECT_TRUE(dialogues.messages[0].contains(docs + u("/~fiches/Neuf,Client.vcf")));
    EXPECT_FALSE(QFile::exists(env.file(u("docs/~fiches/Neuf,Client.vcf"))));
    EXPECT_TRUE(shell.findWindow(u("fc01")));
}

// A link planted at a client's card name (a shared documents folder) that leads nowhere makes
// nothing where it leads: the stub is refused and told, as one that cannot be written.
TEST_F(SelecteurTest, CardStubIsNeverMadeThroughALink) {
    const QString dehors = env.file(u("dehors.vcf"));
    ASSERT_EQ(::symlink(QFile::encodeName(dehors).constData(),
                        QFile::encodeName(env.file(u("docs/~fiches/Lien,Client.vcf"))).constData()),
              0);
    clic(u("Lance(1)"));
    QTest::keyClicks(combo1()->lineEdit(), u("Lien Client"));
    clic(u("SSCommand3"));
    ASSERT_EQ(dialogues.messages.size(), 1);
    EXPECT_TRUE(dialogues.messages[0].contains(docs + u("/~fiches/Lien,Client.vcf")));
    EXPECT_FALSE(QFile::exists(dehors));
}

TEST_F(SelecteurTest, ToolsAndTheErrorPanelPictureCloseTheOtherWindows) {
    clic(u("Lance(4)"));
    EXPECT_EQ(shell.selectionEnCours.ActionEnCours, ActionChoisie::Outils);
    ASSERT_TRUE(shell.findWindow(u("av04")));
    shell.showWindow(u("av98"));
    clic(u("Lance(1)"));
    clic(u("SSCommand3"));
    clic(u("Lance(0)"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(shell.findWindow(u("av04")));
    EXPECT_FALSE(shell.findWindow(u("av98")));
    EXPECT_EQ(shell.selectionEnCours.ActionEnCours, ActionChoisie::TempsPasse);
}

} // namespace

/*
 * Builds and runs the stopwatch window. The constructor takes a Chrono from the shell's current
 * selection and clock, then lays out the header picture, the date, a panel of six digit slots
 * between two separator pictures, ten hidden digit pictures and the VALIDER button, and starts the
 * count. A one-second timer calls AfficheChrono, which recomputes the elapsed time from the start
 * instant instead of adding ticks. afficheDuree then copies the matching hidden digit picture into
 * each slot. VALIDER leads to EnregistreTemps, which slides the window out only once the record is
 * in the log.
 */
#include "timelog/av02.h"

#include "platform/cheminoctets.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/winvalues.h"
#include "shell/shellmodule.h"
#include "timelog/journaltemps.h"
#include "widgets/artwork.h"
#include "widgets/boutonimage.h"
#include "widgets/cadrearrime.h"
#include "widgets/controles.h"
#include "widgets/couleurs.h"
#include "widgets/nomsfenetres.h"
#include "widgets/peinture.h"
#include "widgets/polices.h"
#include "widgets/twips.h"

#include <QFrame>
#include <QLabel>
#include <QTimer>

namespace {

// Uses the saved background colour text, or the artwork's default background number when that text
// yields no colour.
QColor couleurFond(const ShellModule& shell) {
    return WinValues::colourFromText(shell.parametres.CouleurFond)
        .value_or(WinValues::colourFromNumber(Artwork::kBackgroundNumber));
}

// Sizes are given in twips and converted to pixels; the aspect ratio is ignored so the picture
// fills its label exactly.
QPixmap image(const QImage& i, int width, int height) {
    return QPixmap::fromImage(i.scaled(Twips::px(width), Twips::px(height), Qt::IgnoreAspectRatio,
                                       Qt::SmoothTransformation));
}

// The client, matter and folder are copied as they stand when the window is built, with the
// clock's current instant as the start, so later changes to the selection do not reach this count.
Chrono chronoDeLaSelection(const ShellModule& shell) {
    const SelectionEnCours& s = shell.selectionEnCours;
    return Chrono(s.ClientChoisi, s.DossierChoisi, s.CheminClient, shell.clock().now());
}

} // namespace

Av02::Av02(ShellModule& shell, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), shell_(shell),
      chrono_(chronoDeLaSelection(shell)) {
    setObjectName(NomsFenetres::av02);
    setWindowTitle(QStringLiteral("Varnotek"));
    auto* cadre = new CadreArrime(this, [this] { shell_.EntreeAv02(); });
    Peinture::fond(this, Couleurs::kGrisPale);

    Picture1_ = Controles::etiquette(this, "Picture1");
    Twips::place(Picture1_, 0, 0, 3720, 1275);

    cadre->boiteFermeture(Picture1_, 3450, 90, [this] { FermeChrono(); });

    AffDate_ = Controles::etiquette(Picture1_, "AffDate");
    Twips::place(AffDate_, 120, 120, 3285, 300);
    AffDate_->setFrameShape(QFrame::Box);
    AffDate_->setAlignment(Qt::AlignCenter);
    AffDate_->setFont(Polices::comicSansMS(9.75));

    SSPanel1_ = new QFrame(Picture1_);
    SSPanel1_->setObjectName(QStringLiteral("SSPanel1"));
    Twips::place(SSPanel1_, 120, 525, 1905, 555);
    SSPanel1_->setFrameStyle(QFrame::Panel | QFrame::Raised);

    const QPixmap separateur = image(Artwork::separator(), 135, 360);
    // A name starting with 'p' marks a separator, 135 twips wide. The six others are digit slots,
    // 225 wide, stored in order so that h1, h2, m1, m2, s1 and s2 become slots 0 to 5.
    const std::array<const char*, 8> noms = {"h1", "h2", "p1", "m1", "m2", "p2", "s1", "s2"};
    const std::array<int, 8> gauches = {90, 330, 570, 720, 960, 1200, 1350, 1590};
    std::size_t chiffre = 0;
    for (std::size_t i = 0; i < noms.size(); ++i) {
        QLabel* place = Controles::etiquette(SSPanel1_, QString::fromLatin1(noms[i]));
        const bool estSeparateur = noms[i][0] == 'p';
        Twips::place(place, gauches[i], 90, estSeparateur ? 135 : 225, 360);
        if (estSeparateur)
            place->setPixmap(separateur);
        else
            chiffresAffiches_[chiffre++] = place;
    }

    // These ten hidden labels serve only as the source of the digit pictures 0 to 9 that
    // afficheDuree copies into the slots.
    for (int d = 0; d < 10; ++d) {
        QLabel* c = Controles::etiquette(this, QStringLiteral("Chiffre(%1)").arg(d));
        Twips::place(c, 0, 0, 225, 360);
        c->setPixmap(image(Artwork::digit(d), 225, 360));
        c->hide();
        Chiffre_[static_cast<std::size_t>(d)] = c;
    }

    SSCommand2_ = Controles::boutonCoche(Picture1_, "SSCommand2", QStringLiteral("VALIDER"),
                                         Twips::rect(2100, 590, 1455, 435));
    connect(SSCommand2_, &BoutonImage::clicked, this, &Av02::EnregistreTemps);

    Timer1_ = new QTimer(this);
    Timer1_->setObjectName(QStringLiteral("Timer1"));
    Timer1_->setInterval(1000);
    connect(Timer1_, &QTimer::timeout, this, &Av02::AfficheChrono);

    // Runs last because it starts Timer1_ and sizes the window from Picture1_, both made above.
    DemarreChrono();
}

void Av02::poseFond(const QPixmap& fond) {
    Picture1_->setPixmap(fond);
}

void Av02::DemarreChrono() {
    // The window waits just beyond the right screen edge until its slide brings it in.
    move(Twips::px(shell_.screenWidthTwips()), 0);
    resize(Picture1_->size());
    const QColor fond = couleurFond(shell_);
    Peinture::fond(SSPanel1_, fond);
    Peinture::fond(AffDate_, fond);
    AffDate_->setText(Chrono::texteDate(chrono_.instantDebut()));
    // Where neither "Comic Sans MS" nor its stand-in is installed, the desktop's face shrinks
    // to the date.
    Polices::ajuste(AffDate_);
    // Shows 00:00:00 at once, since the timer's first tick comes a second later.
    afficheDuree(0);
    Timer1_->start();
}

// Works from the hh:mm:ss text. For example, 3725 seconds gives "01:02:05", and the six positions
// pick 0, 1, 0, 2, 0 and 5.
void Av02::afficheDuree(std::int64_t secondes) {
    const QString texte = Chrono::texteDuree(secondes);
    // "hh:mm:ss": the digits stand at 0, 1, 3, 4, 6 and 7.
    const std::array<int, 6> positions = {0, 1, 3, 4, 6, 7};
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const int d = texte.at(positions[i]).digitValue();
        // A character that is not a digit yields -1 and leaves its slot's picture as it was.
        if (d >= 0 && d <= 9)
            chiffresAffiches_[i]->setPixmap(Chiffre_[static_cast<std::size_t>(d)]->pixmap());
    }
}

void Av02::AfficheChrono() {
    // Reading the clock on each tick keeps the display right even when ticks come late or are
    // skipped.
    afficheDuree(chrono_.secondesEcoulees(shell_.clock().now()));
}

void Av02::EnregistreTemps() {
    if (enregistre_)
        return;
    const QDateTime arret = shell_.clock().now();
    // On failure enregistre_ stays false and the window stays up, so a later VALIDER can try
    // again.
    if (!JournalTemps::enregistre(chrono_, arret)) {
        // The time would be lost: say so and keep counting, so that a later stop logs it.
        shell_.dialogs().message(
            QStringLiteral("Le temps passé n'a pas pu être enregistré dans le fichier\n%1\n"
                           "Le chronomètre continue.")
                .arg(CheminOctets::texteDuChemin(
                    CheminOctets::octets(JournalTemps::fichier(chrono_.CheminChrono())))),
            QStringLiteral("Varnotek"), Dialogs::Icon::Warning);
        return;
    }
    enregistre_ = true;
    ShellModule& shell = shell_; // the slide-out unloads this window
    shell.SortieAv02();
    shell.OuvreMenu();
}

void Av02::FermeChrono() {
    // The close box logs nothing: the window goes and the counted time with it.
    shell_.FermeArrimee(NomsFenetres::av02);
}

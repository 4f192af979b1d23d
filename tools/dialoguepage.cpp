#include "tools/dialoguepage.h"

#include "widgets/controles.h"
#include "widgets/twips.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// As wide as a browser's page dialog: room for the title in the window manager's bar, and
// long lines of the page's text wrap at a width that reads well.
constexpr int kLargeur = 6000;
} // namespace

DialoguePage::DialoguePage(Genre genre, const QString& texte, const QString& proposee,
                           QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("DialoguePage"));
    setWindowTitle(genre == Genre::Invite ? QStringLiteral("Invite de la page Web")
                                          : QStringLiteral("Message de la page Web"));
    auto* disposition = new QVBoxLayout(this);
    disposition->setSizeConstraint(QLayout::SetFixedSize);

    QLabel* message = Controles::etiquette(this, "message");
    message->setTextFormat(Qt::PlainText);
    message->setText(texte);
    message->setWordWrap(true);
    message->setFixedWidth(Twips::px(kLargeur));
    message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    disposition->addWidget(message);

    if (genre == Genre::Invite) {
        saisie_ = new QLineEdit(proposee, this);
        saisie_->setObjectName(QStringLiteral("saisie"));
        saisie_->selectAll();
        disposition->addWidget(saisie_);
    }

    auto* boutons = new QDialogButtonBox(this);
    // The words are set here: they must not depend on the catalogues found on the system.
    boutons->addButton(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    if (genre != Genre::Alerte)
        boutons->addButton(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
    connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    disposition->addWidget(boutons);
}

QString DialoguePage::saisie() const {
    return saisie_ ? saisie_->text() : QString();
}

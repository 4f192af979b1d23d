#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QString>

#include <optional>

class BoutonImage;
class QLabel;
class QWidget;

// The makers of the controls that every window builds alike: its captions, its hints, its
// picture buttons and the buttons that show a tick with a word. A window's builder then holds
// its layout alone, and a caption or a button looks the same in every window.
class Controles {
  public:
    Controles() = delete;

    // How a picture button stands: raised (a bevel of one pixel, drawn raised), as the windows'
    // buttons do, or flat, as the selector's and the main window's launch buttons at rest.
    enum class Relief { Plat, Releve };

    // A label named `nom`. A valid `couleur` colours its text (the captions beside the boxes are
    // Couleurs::kRougeFonce); an invalid one leaves the parent's.
    static QLabel* etiquette(QWidget* parent, const QString& nom, const QString& texte = QString(),
                             const QColor& couleur = QColor());

    // Puts the label's top left corner at (gauche, haut) twips and sizes it to its caption. With
    // the left edge of the box it stands for, in twips, it is no wider than the room left of the
    // box, and its face shrinks when the caption would run into it.
    static void auTexte(QLabel* label, int gauche, int haut,
                        std::optional<int> boite = std::nullopt);

    // A hint: a boxed, centred caption on light yellow, hidden until a hover shows it. It follows
    // the pointer, so that its owner hears the pointer leave.
    static QLabel* bulle(QWidget* parent, const QString& nom);

    // A picture button named `nom`, at `place` in pixels; a null place leaves the placing to
    // the caller.
    static BoutonImage* bouton(QWidget* parent, const QString& nom, const QRect& place,
                               const QPixmap& image, Relief relief = Relief::Releve);
    static BoutonImage* bouton(QWidget* parent, const QString& nom, const QRect& place,
                               const QImage& image, Relief relief = Relief::Releve);

    // The picture of a button of `taille` pixels that shows the tick and `mot`, in red for a
    // deletion: the button's bevel keeps two pixels each side.
    static QPixmap coche(const QString& mot, QSize taille, bool rouge = false);
    // A raised button at `place` in pixels that shows the tick and `mot`.
    static BoutonImage* boutonCoche(QWidget* parent, const QString& nom, const QString& mot,
                                    const QRect& place);
};

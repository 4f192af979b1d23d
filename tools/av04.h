#pragma once

#include <QWidget>
#include <vector>

class BoitePicture;
class BoutonImage;
class Panneau3D;
class QLabel;
class QScrollArea;
class ShellModule;
class Ti02;

// The tools bar: a borderless column docked at the right screen edge under the main window,
// listing the tool entries of the settings file, each as an icon and a title. Clicking an entry
// (once or twice, after the click mode) starts it; a right click on the background offers the
// tools-menu builder.
class Av04 : public QWidget {
    Q_OBJECT
  public:
    explicit Av04(ShellModule& shell, QWidget* parent = nullptr);

    // Reads the entries into the module's table and lays them out.
    void Init();
    // Starts entry `index` (1 to NbOutils): a program from its own folder, or a web address.
    void Lance(int index);
    // Puts every entry but `sauf` back to rest.
    void NonCadre(int sauf);
    // Closes the bar and whatever stands in the builder's place, then shows the builder.
    void OuvreConstructionMenus();
    // The close box.
    void FermeBarre();

    Ti02& ti02() const { return *ti02_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void charge();
    void cadre(int index);
    void clicEntree(int index, bool double_);

    ShellModule& shell_;
    Ti02* ti02_ = nullptr;
    QScrollArea* defilement_ = nullptr;
    Panneau3D* Fond_ = nullptr;
    BoutonImage* SSCommand10_ = nullptr;
    std::vector<BoitePicture*> Ico_; // Ico(0) is the hidden template
    std::vector<QLabel*> Titre_;
    // A double click's last release is no click of its own.
    bool apresDoubleClic_ = false;
};

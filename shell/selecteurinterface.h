#pragma once

#include <functional>
#include <vector>

class FenetrePrincipale;
class QPixmap;

// The client and matter selector that lives on the main window. The program registers one with
// the shared module; the main window calls it for its launch buttons and its pointer moves, and
// the tray menu for lettre_Click. Without one, those calls do nothing.
//
// The selector speaks to the main window through FenetrePrincipale: its panels, its launch
// buttons' pictures and its hidden lists File1 and Dir1.
class SelecteurInterface {
  public:
    virtual ~SelecteurInterface() = default;

    // Builds the selector's controls into a freshly loaded main window. Called at every load of
    // av01, after its own controls exist and before its start-up runs; the controls die with it.
    virtual void installe(FenetrePrincipale& av01) = 0;
    // The Click of Lance(Index), 0 to 4 (ChoixAction).
    virtual void Lance_Click(int index) = 0;
    // Lists the clients of the pending action (0: every client) and opens the selection panel.
    virtual void lettre_Click(int index) = 0;
    // Puts the 26 letters back to their rest look.
    virtual void PasDeBold() = 0;
    // The skin's picture for the letter strip's icon (its second launch button's picture).
    virtual void iconeLettres(const QPixmap& icone) = 0;
    // What the first launch of an action builds in the main window, in steps that the main
    // window runs while the program waits for the user, so that the first launch costs what a
    // later one does. Each step leaves what the user sees as it was, and does nothing when the
    // launch came first.
    virtual std::vector<std::function<void()>> etapesPreparation() { return {}; }
};

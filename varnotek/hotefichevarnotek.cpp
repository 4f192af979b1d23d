/*
 * Connects the card window to the shared module. fabrique builds the window with this object as
 * its host and runs its load. Every other method hands its call to the module's state, dialogs,
 * settings or window calls.
 */
#include "varnotek/hotefichevarnotek.h"

#include "card/fc01.h"
#include "shell/shellmodule.h"
#include "widgets/nomsfenetres.h"

std::unique_ptr<QWidget> HoteFicheVarnotek::fabrique(ShellModule& shell) {
    auto fenetre =
        std::make_unique<Fc01>(std::make_unique<HoteFicheVarnotek>(shell), Fc01::Forme::Varnotek);
    // The load runs before the window is handed to the module.
    fenetre->AfficheFiche();
    return fenetre;
}

EtatFiche& HoteFicheVarnotek::etatFiche() {
    return shell_.etatFiche;
}
Dialogs& HoteFicheVarnotek::dialogs() {
    return shell_.dialogs();
}
QString HoteFicheVarnotek::couleurFond() const {
    return shell_.parametres.CouleurFond;
}
bool HoteFicheVarnotek::trayActif() const {
    return shell_.plieDansTray();
}
void HoteFicheVarnotek::entreeFiche() {
    shell_.EntreeFc01();
}
void HoteFicheVarnotek::sortieFiche() {
    shell_.SortieFc01();
}
void HoteFicheVarnotek::ouvreMenu() {
    shell_.OuvreMenu();
}

// Unloaded at once, without a slide: the main window stays folded and ChargeFiche stays set.
void HoteFicheVarnotek::fermeApresEnregistrement(QWidget&) {
    // fc01 is the name under which main registers fabrique.
    shell_.unloadWindow(NomsFenetres::fc01);
}

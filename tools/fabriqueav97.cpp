#include "tools/fabriqueav97.h"

#include "tools/av97.h"

std::unique_ptr<QWidget> FabriqueAv97::cree(std::unique_ptr<NavigateurHote> hote) {
    return std::make_unique<Av97>(std::move(hote));
}

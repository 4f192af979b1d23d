#include "tools/fabriqueav97.h"

#include "tools/av97.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QQuickWindow>

// Qt's own setter of the application-wide context, which it calls at start when asked to share
// contexts; exported by Qt GUI without a public declaration.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace {
// The web engine composes its pages through an OpenGL context that the application shares from
// its start, and fails on its first page without one. The program does not make it at start
// (it would cost every start what the web engine costs), so it is made here, once, as Qt makes
// it; where no OpenGL context can be made, the engine draws in software.
void partageContexteOpenGL() {
    if (QOpenGLContext::globalShareContext())
        return;
    auto* contexte = new QOpenGLContext(qApp); // lives as long as the application
    if (!contexte->create())
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    qt_gl_set_global_share_context(contexte);
}
} // namespace

std::unique_ptr<QWidget> FabriqueAv97::cree(std::unique_ptr<NavigateurHote> hote) {
    partageContexteOpenGL();
    return std::make_unique<Av97>(std::move(hote));
}

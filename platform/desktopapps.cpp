// GIO's headers come before Qt's: they use "signals" as a name, which Qt defines as a keyword.
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include "platform/desktopapps.h"

#include <memory>

namespace {

struct GFreeDeleter {
    void operator()(gchar* text) const { g_free(text); }
};
struct GObjectDeleter {
    void operator()(gpointer object) const { g_object_unref(object); }
};

using GText = std::unique_ptr<gchar, GFreeDeleter>;

} // namespace

std::optional<QString> DesktopApps::defaultApplication(const QString& extension) {
    const QString trimmed = extension.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    // A name made of the extension alone: "x.tar.gz" for ".tar.gz".
    const QByteArray name = QStringLiteral("x%1").arg(trimmed).toUtf8();
    gboolean uncertain = FALSE;
    const GText type(g_content_type_guess(name.constData(), nullptr, 0, &uncertain));
    if (!type || uncertain)
        return std::nullopt;
    const std::unique_ptr<GAppInfo, GObjectDeleter> app(
        g_app_info_get_default_for_type(type.get(), FALSE));
    if (!app)
        return std::nullopt;
    const char* id = g_app_info_get_id(app.get());
    if (!id || !*id)
        return std::nullopt;
    return QString::fromUtf8(id);
}

std::optional<QString> DesktopApps::commandLine(const QString& desktopId) {
    const QString trimmed = desktopId.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    const QByteArray id = trimmed.toUtf8();
    const std::unique_ptr<GDesktopAppInfo, GObjectDeleter> app(
        g_desktop_app_info_new(id.constData()));
    if (!app)
        return std::nullopt;
    const char* exec = g_app_info_get_commandline(G_APP_INFO(app.get()));
    if (!exec)
        return std::nullopt;
    return withWindowsArgument(QString::fromUtf8(exec));
}

QString DesktopApps::withWindowsArgument(const QString& exec) {
    QString out;
    out.reserve(exec.size());
    for (qsizetype i = 0; i < exec.size(); ++i) {
        if (exec[i] != QLatin1Char('%') || i + 1 >= exec.size()) {
            out += exec[i];
            continue;
        }
        const QChar code = exec[++i];
        if (code == QLatin1Char('%'))
            out += QLatin1Char('%');
        else if (QStringLiteral("fFuU").contains(code))
            out += QStringLiteral("\"%1\"");
        // Every other field code (%i %c %k and the deprecated ones) is left out.
    }
    return out;
}

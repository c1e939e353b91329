/*
 * Loads Qt's Russian qtbase texts into a translator owned by the application object and installs
 * it. A guarded pointer remembers a successful install, so later calls return true without loading
 * again.
 */
#include "platform/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace platform {

bool InstallQtTranslations()
{
    // QPointer turns null once the translator is destroyed with its parent, so a call after that
    // loads and installs anew.
    static QPointer<QTranslator> installed;
    if (installed)
        return true;
    auto* translator = new QTranslator(QCoreApplication::instance());
    // The program speaks Russian whatever the user's own locale is.
    if (!translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
            QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(translator)) {
        // A translator that failed to load or install is deleted here rather than left as the
        // application's child.
        delete translator;
        return false;
    }
    installed = translator;
    return true;
}

} // namespace platform

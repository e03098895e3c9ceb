// SPDX-License-Identifier: GPL-3.0-or-later
#include "print_module_p.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutex>
#include <QPluginLoader>

namespace platform::print_system {
namespace {

// Found from the program's own folder, the way it is installed: the build
// tree puts the module at the same place relative to the programs it builds.
QString modulePath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(VELTRANO_PRINT_MODULE));
}

const PrintSystem* load()
{
    const QString path = modulePath();
    QPluginLoader loader(path);
    QObject* module = loader.instance();
    if (const PrintSystem* system = qobject_cast<PrintSystem*>(module))
        return system;
    const QString why = module
                            ? QStringLiteral("it is not this version's (%1)").arg(VELTRANO_PRINT_SYSTEM_IID)
                            : loader.errorString();
    qWarning("The print module %s could not be loaded: %s", qPrintable(QDir::cleanPath(path)),
             qPrintable(why));
    return nullptr;
}

} // namespace

const PrintSystem* printSystem()
{
    static QMutex mutex;
    static const PrintSystem* loaded = nullptr;
    const QMutexLocker lock(&mutex);
    if (!loaded)
        loaded = load();
    return loaded;
}

} // namespace platform::print_system

/*
 * Sets up the QApplication with its identity, icon and dark appearance, then runs the delegate's
 * launch step and hands control to the event loop, whose exit code becomes the program's.
 */
#include "app/AppDelegate.h"
#include "app/DarkAppearance.h"
#include "controls/ImageResources.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Orvalen"));
    QApplication::setApplicationName(QStringLiteral("Orvalen"));
    QApplication::setApplicationDisplayName(QStringLiteral("Orvalen"));
    QApplication::setApplicationVersion(QStringLiteral(ORVALEN_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("orvalen"));
    QApplication::setWindowIcon(ImageResources::applicationIcon());
    DarkAppearance::apply(app);

    // Declared after app, so it is destroyed before app.
    AppDelegate delegate;
    delegate.applicationDidFinishLaunching();
    return QApplication::exec();
}

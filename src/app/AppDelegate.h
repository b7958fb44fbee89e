#pragma once

#include <QObject>
#include <QString>

#include <memory>

class MainWindowController;

// Runs the launch sequence once the application object exists and owns the main window.
class AppDelegate : public QObject
{
    Q_OBJECT

public:
    AppDelegate();
    ~AppDelegate() override;

    void applicationDidFinishLaunching();
    MainWindowController *mainWindowController() const { return m_mainWindowController.get(); }
    QString appDisplayName() const { return m_appDisplayName; }

private:
    void initValue();

    QString m_appDisplayName;
    std::unique_ptr<MainWindowController> m_mainWindowController;
};

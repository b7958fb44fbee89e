#pragma once

#include "store/StoredDesign.h"

#include <QList>
#include <QWidget>

class HnSettingListView;

// The "Templates" window: the list of stored designs filling it. Its opener makes it on
// first use and keeps it; closing the window only hides it. The designs are read from
// the store on the design file thread, one listing after another with the saves, and
// shown on the GUI thread; of several listings asked for, only the latest is shown.
class WindowTextTemplates : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kMinimumWidth = 500;
    static constexpr int kMinimumHeight = 300;

    explicit WindowTextTemplates(QWidget *parent = nullptr);

    HnSettingListView *viewSettingList() const { return m_viewSettingList; }
    // Shows the window and makes it the active window, in front.
    void showWindow();
    // Reads the store's designs again; settingsLoaded follows once the list shows them.
    void loadSettings();
    bool isLoading() const { return m_loading; }
    // Tells the user, in a message on this window, that something could not be done.
    void showFailure(const QString &message);

Q_SIGNALS:
    void settingsLoaded();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void windowDidLoad();
    void initSubView();
    void showSettings(quint64 request, const QList<StoredDesign> &designs);
    void listAgainIfLoading();

    HnSettingListView *m_viewSettingList = nullptr;
    // Counts the listings asked for; only the latest is shown.
    quint64 m_loadRequest = 0;
    bool m_loading = false;
};

/*
 * Checks that the panel's accept button reads "Save" although the panel stays in open mode, both
 * through the label setting and on the button itself.
 */
#include "controls/VoOpenPanel.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QtTest>

class TestVoOpenPanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void acceptButtonReadsSave();
};

void TestVoOpenPanel::acceptButtonReadsSave()
{
    VoOpenPanel panel;
    // Only Qt's own dialog builds a button box among its children; with a native one there would
    // be nothing for findChild to look into.
    panel.setOption(QFileDialog::DontUseNativeDialog);
    QCOMPARE(panel.labelText(QFileDialog::Accept), QStringLiteral("Save"));
    QCOMPARE(panel.acceptMode(), QFileDialog::AcceptOpen);
    auto *buttons = panel.findChild<QDialogButtonBox *>();
    QVERIFY(buttons != nullptr);
    const QList<QAbstractButton *> accept = buttons->buttons();
    QVERIFY(std::any_of(accept.begin(), accept.end(), [buttons](QAbstractButton *b) {
        return buttons->buttonRole(b) == QDialogButtonBox::AcceptRole && b->text() == QStringLiteral("Save");
    }));
}

QTEST_MAIN(TestVoOpenPanel)
#include "tst_voopenpanel.moc"

// Times the per-character gradient command on one selected text object of 5,000 and of
// 50,000 characters: the colours, the one edit of the text and the object's layout, as
// the palette's Apply runs them. Prints the times per run; not a test.

#include "app/TextStylingCommands.h"
#include "canvas/HnTextView.h"
#include "canvas/WqWatermarkView.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRuns = 15;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void timeGradient(int characters)
{
    WqWatermarkView canvas(QRectF(0, 0, 2000, 1000));
    QString text;
    for (int i = 0; i < characters; ++i)
        text.append(i % 80 == 79 ? QChar(QLatin1Char('\n')) : QChar(QLatin1Char('a' + i % 26)));
    const std::shared_ptr<HnTextView> object = canvas.addText(text, QPointF(10, 10), ObjectTypeText);
    object->setBSelected(true);
    TextStylingCommands commands([&canvas] { return QList<WqWatermarkView *>{&canvas}; }, nullptr);
    const QList<QList<RgbaColor>> palettes{
        {RgbaColor(1, 0, 0, 1), RgbaColor(0, 0, 1, 1)},
        {RgbaColor(1, 0, 0, 1), RgbaColor(1, 1, 0, 1), RgbaColor(0, 1, 0, 1)},
    };
    std::vector<double> times;
    QElapsedTimer timer;
    for (int run = 0; run < kRuns; ++run) {
        timer.start();
        commands.setSelectedTextGradualColor(palettes.at(run % palettes.size()));
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::printf("gradient over %6d characters: median %8.2f ms   slowest %8.2f ms\n", characters, median(times),
                *std::max_element(times.begin(), times.end()));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    timeGradient(5000);
    timeGradient(50000);
    return 0;
}

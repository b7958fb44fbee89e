#pragma once

#include "design/CanvasDesign.h"
#include "design/PictureCrop.h"
#include "records/CollageBoardSetting.h"
#include "records/ImageSetting.h"
#include "records/TavWatermarkTextProperty.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>

// The board's finished images, drawn from copies of its cells: one image per cell (its
// picture as the cell shows it, with its frame style, design and text watermark, turned
// like the cell) or one collage of all cells at the canvas size. The board copies what is
// needed on the GUI thread; everything here works on those copies and may run on any
// thread. Source pictures are read again from their files at full size.
class BoardCollageRender
{
public:
    // What the render needs of one cell.
    struct Cell
    {
        ImageSetting imageSetting;
        // In the design panel's coordinates (y up), turned about its centre.
        QRectF frame;
        double frameCenterRotation = 0.0;
        PictureCrop crop;
        CanvasDesign design;
        TavWatermarkTextProperty watermarkProperty;
    };
    // What the collage needs of the board.
    struct Board
    {
        CollageBoardSetting collageBoardSetting;
        QSizeF sizePanelDesign;
        // Pixels a point, as the screens have them.
        double screenScale = 1.0;
    };
    // A collage, or why there is none: a null image with an empty reason is the collage
    // of an empty group.
    struct Collage
    {
        QImage image;
        QString reasonRefused;
        // Cells left out because their file gave no picture or their piece could not be made.
        qsizetype skipped = 0;
    };

    using ProgressBlock = std::function<void(double fraction, bool *stop)>;
    // The fraction done, the finished image, a copy of the cell's setting and the stop flag.
    using ImageProgressBlock =
        std::function<void(double fraction, const QImage &image, const ImageSetting &imageSetting, bool *stop)>;

    BoardCollageRender() = delete;

    // Renders the cells one by one in order and hands each image on; stops at the stop
    // flag. A cell whose file gives no picture, or whose image would be beyond what the
    // image module holds, is skipped, logged with its path, and counted in the answer.
    static qsizetype cropAllImages(const QList<Cell> &cells, double screenScale, const ImageProgressBlock &progress);
    // The cells drawn over the canvas background at their places, sizes, turns and
    // opacities, framed by the canvas frame (unless stopped). With the full canvas the
    // image has the canvas size; otherwise it covers the group of the cells. Without the
    // group crop nor text watermarks when groupAndWatermarks is false. Skipped cells are
    // logged as the per-image render does.
    static Collage composeCollage(const QList<Cell> &cells, const Board &board, bool groupAndWatermarks,
                                  const ProgressBlock &progress);
};

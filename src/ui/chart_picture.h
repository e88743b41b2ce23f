#pragma once

#include <QImage>
#include <QPixmap>

// The chart that question 9 shows above its stem (the picture box
// `test1q9pic`, 151 x 82 pixels): a bar chart of bank::chart::kBars with
// each value printed above its bar and the month below it.
QPixmap test1q9Picture();

// The same drawing as an image, for printing and for tests.
QImage test1q9Image();

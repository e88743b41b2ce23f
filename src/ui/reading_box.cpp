#include "ui/reading_box.h"

#include "core/access/spoken.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QPainter>
#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>

ReadingBox::ReadingBox(QWidget *parent) : QPlainTextEdit(parent) {}

void ReadingBox::setReadingText(const QString &text)
{
    const spoken::OpeningBlankLines opening = spoken::openingBlankLines(text);
    // The room first: the scroll bar is decided for the viewport the text
    // is laid out in.
    roomLines_ = opening.count;
    keepRoom();
    setPlainText(text.mid(opening.textStart));
}

// The room is painted as the text's own background, as it was when the
// blank lines filled it: the frame's inner edge, which the text area covers
// on a high-DPI screen, stays covered.
bool ReadingBox::event(QEvent *event)
{
    const bool handled = QPlainTextEdit::event(event);
    if (event->type() == QEvent::Paint && viewportMargins().top() > 0) {
        const QRect text = viewport()->geometry();
        const int room = viewportMargins().top();
        QPainter painter(this);
        painter.fillRect(QRect(text.left(), text.top() - room, text.width(), room),
                         viewport()->palette().brush(viewport()->backgroundRole()));
    }
    return handled;
}

void ReadingBox::changeEvent(QEvent *event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        keepRoom();
}

// The room is as high as the blank lines were: measured on a document laid
// out as the box lays out its own, in the box's font.
void ReadingBox::keepRoom()
{
    qreal room = 0;
    if (roomLines_ > 0) {
        QTextDocument probe;
        probe.setDocumentLayout(new QPlainTextDocumentLayout(&probe));
        probe.setDefaultFont(document()->defaultFont());
        probe.setPlainText(QString(roomLines_, u'\n'));
        for (QTextBlock b = probe.firstBlock(); b.isValid() && b.blockNumber() < roomLines_; b = b.next())
            room += probe.documentLayout()->blockBoundingRect(b).height();
    }
    // Only a new room lays the box out again: the scroll bar stays as the
    // text alone decides it.
    if (viewportMargins().top() != qRound(room))
        setViewportMargins(0, qRound(room), 0, 0);
}

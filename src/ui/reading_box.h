#pragma once

#include <QPlainTextEdit>
#include <QString>

// A read-only text box for a text a screen reader's caret walks. The
// blank lines that open a text are room above it for the eye, not lines to
// read: the box keeps the room as a margin above the text and the reader
// starts on the first words.
class ReadingBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit ReadingBox(QWidget *parent);

    // The text as the box shows it, the opening blank lines as room.
    void setReadingText(const QString &text);
    int roomLines() const { return roomLines_; }

protected:
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;

private:
    void keepRoom();

    int roomLines_ = 0;
};

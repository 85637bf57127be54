#pragma once

#include <QDialog>
#include <cstdint>
#include <memory>
#include <vector>

class FrameDefinition;
class MessageSink;
class QPlainTextEdit;
namespace Ui {
class FrameDump;
}

// "フレーム表示" (dialog 152): the length of the definition's first frame
// as a run sends it, varied fields included, and its hexadecimal dump under
// a column ruler. What the frame cannot encode, or a variation that does not
// resolve, is told to sink.
class CFrameDump : public QDialog {
    Q_OBJECT
public:
    CFrameDump(FrameDefinition& definition, MessageSink& sink, QWidget* parent);
    ~CFrameDump() override;

    QString GetLengthLine() const;
    QString GetRuler() const;
    QString GetDump() const;

private:
    void OnInitDialog();
    std::vector<uint8_t> FrameZero() const;
    QPlainTextEdit& DumpEdit() const;
    QPlainTextEdit& RulerEdit() const;

    FrameDefinition& m_definition;
    MessageSink& m_sink;
    std::unique_ptr<Ui::FrameDump> m_ui;
};

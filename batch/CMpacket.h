#pragma once

#include <QDialog>
#include <memory>
#include <optional>

#include "BatchLine.h"
#include "DataExchange.h"

class CMpline;
class CQuorvelinView;
class QTableWidget;
namespace Ui {
class BatchSendDialog;
}

// "バッチ送信" (dialog 153): the batch list, which the view keeps in
// m_batchLines across showings, and the sequencer that reads each listed
// frame file into the view and sends it with the view's own OnSend, then
// waits the row's interval before the next row.
class CMpacket : public QDialog, public DataExchangeForm {
    Q_OBJECT
public:
    explicit CMpacket(CQuorvelinView& view);
    ~CMpacket() override;

    // The row marked as the one being sent; -1 before the first run.
    int GetHotItem() const;
    // A run waits for the pause after a row.
    bool IsPausing() const;

    // 閉じる, Enter, Esc and the close box: refused while a run goes on.
    void accept() override;
    void reject() override;

protected:
    QWidget& GetFormWidget() override { return *this; }
    void DoDataExchange(DataExchange& dx) override;
    void customEvent(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void OnInitDialog();
    void OnAdd();
    void OnEdit();
    void OnDelete();
    void OnRun();
    void OnStop();
    void OnRepeat();
    void OnLoad();
    void OnSave();
    void OnSendFinished();
    void OnTimer();
    void SendRow(int row);
    void EndBatch();

    // The row a line dialog ended with OK on, or nothing when it was cancelled
    // or its file name cannot be listed.
    std::optional<BatchLine> RunLineDialog(CMpline& dialog);
    BatchLine GetRow(int row) const;
    void SetRow(int row, const BatchLine& line);
    void AppendRow(const BatchLine& line);
    void SetHotItem(int row);
    void KillPendingTimer();
    // The buttons that change the list or close the dialog, off during a run.
    void EnableListButtons(bool enabled);

    std::unique_ptr<Ui::BatchSendDialog> m_ui;
    QTableWidget* m_fileList;
    CQuorvelinView& m_view;
    int m_currentRow = 0;
    int m_rowCount = 0;
    int m_repeat = 0;
};

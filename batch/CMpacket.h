#pragma once

#include <QDialog>
#include <QTimer>
#include <memory>
#include <optional>

#include "BatchHost.h"
#include "BatchLine.h"
#include "BatchSequencer.h"
#include "DataExchange.h"

class BatchListModel;
class CMpline;
class QPushButton;
class QTableView;
namespace Ui {
class BatchSendDialog;
}

// "バッチ送信" (dialog 153): the batch list, which the host keeps across
// showings, and the batch run: each listed frame file is read into the host's
// form and sent with the host's own sending, with the row's pause after it.
class CMpacket : public QDialog, public DataExchangeForm, private BatchRunObserver {
    Q_OBJECT
public:
    CMpacket(QWidget* parent, BatchHost& host);
    ~CMpacket() override;

    // The row marked as the one being sent; -1 before the first run.
    int GetHotItem() const;
    bool IsRunning() const { return m_sequencer.IsRunning(); }
    // A run waits for the pause after a row.
    bool IsPausing() const;

    // 閉じる, Enter, Esc and the close box: refused while a run goes on.
    void accept() override;
    void reject() override;

protected:
    QWidget& GetFormWidget() override { return *this; }
    void DoDataExchange(DataExchange& dx) override;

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
    void OnTimer();
    void OnRunEnded(SendOutcome outcome) override;
    void OnRowDoubleClicked(int row);

    // Does what the sequencer asks for next.
    void Carry(BatchStep step);
    // Reads row's file into the host's form and starts its send.
    BatchStep SendRow(int row);
    void EndBatch(BatchEnd reason);
    void ShowRunStatus();

    std::optional<BatchLine> RunLineDialog(CMpline& dialog);
    void SetHotItem(int row);
    QPushButton& Button(int id) const;
    // The buttons that change the list or close the dialog, and the dragging
    // of rows, off during a run.
    void EnableListChanges(bool enabled);

    std::unique_ptr<Ui::BatchSendDialog> m_ui;
    QTableView* m_fileList;
    BatchListModel* m_rows;  // over the host's lines
    BatchHost& m_host;
    BatchSequencer m_sequencer;
    int m_repeat = 0;
    QTimer m_pendingTimer;  // the pause after a row, one at a time
    QTimer m_statusTimer;   // refreshes the row and the time left in a pause
};

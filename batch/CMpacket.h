#pragma once

#include <QDialog>
#include <QPoint>
#include <QTimer>
#include <memory>
#include <optional>
#include <vector>

#include "BatchHost.h"
#include "BatchLine.h"
#include "BatchSequencer.h"
#include "DataExchange.h"

class CMpline;
class QPushButton;
class QTableWidget;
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
    bool eventFilter(QObject* watched, QEvent* event) override;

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
    BatchLine GetRow(int row) const;
    void SetRow(int row, const BatchLine& line);
    void AppendRow(const BatchLine& line);
    void MoveRows(std::vector<int> rows, int before);
    int DropRow(int y) const;
    void ShowDropMarker(int before);
    void SetHotItem(int row);
    QPushButton& Button(int id) const;
    // The buttons that change the list or close the dialog, off during a run.
    void EnableListButtons(bool enabled);

    std::unique_ptr<Ui::BatchSendDialog> m_ui;
    QTableWidget* m_fileList;
    BatchHost& m_host;
    BatchSequencer m_sequencer;
    int m_repeat = 0;
    QTimer m_pendingTimer;   // the pause after a row, one at a time
    QTimer m_statusTimer;    // refreshes the row and the time left in a pause
    int m_dragFromRow = -1;  // a press on this row may become a drag
    QPoint m_dragStart;
    QWidget* m_dropMarker = nullptr;  // shown while rows are dragged
    bool m_dragging = false;
};

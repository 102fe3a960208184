#pragma once
// The screen view of a period report whose grid is filled by its processing.
class QTableView;
class TfrmRELATORIOperiodo;

// rProcessamento for the screen view of its grid: when a read of it failed the grid is
// emptied and the user told, never left showing a part of the rows (or the last look).
bool rProcessarGRADE(TfrmRELATORIOperiodo& Tela, QTableView& Grade);

#pragma once

#include <functional>

class QObject;

// The user-interface thread owns every window; other threads reach it here.

bool IsUiThread();

// Queues work for the UI thread and returns at once.
void PostToUiThread(std::function<void()> work);
// The same, but the work is dropped if receiver is destroyed before it runs
// (a window that closed meanwhile).
void PostToUiThread(QObject& receiver, std::function<void()> work);

// Runs work on the UI thread and returns when it has finished: at once on the
// UI thread, otherwise the calling thread waits. The UI thread must not be
// waiting for the caller then.
void RunOnUiThread(const std::function<void()>& work);

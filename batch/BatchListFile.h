#pragma once

#include <string>
#include <vector>

#include "BatchLine.h"
#include "FileResult.h"

// Reads a batch list file: one row per line, CR LF or LF ends, narrow text
// as for frame definition files. What is no regular file, or larger than
// any list, is refused unread. The rows read before a read error stay.
FileResult LoadBatchList(const std::string& path, std::vector<BatchLine>& rows);

// Writes the rows with CR LF line ends; a failed save leaves the previous
// file intact.
FileResult SaveBatchList(const std::string& path, const std::vector<BatchLine>& rows);

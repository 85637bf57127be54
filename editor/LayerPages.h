#pragma once

#include <memory>
#include <span>
#include <vector>

class FrameDefinition;
class PropertyPage;

// The window's side of each layer, registered once beside the model's
// (CHeaders.cpp): the sheet's page of each record, in the records' order,
// for the network layer chosen, and the main form's radio button of each
// layer choice, in choice order.
std::vector<std::unique_ptr<PropertyPage>> MakeRecordPages(FrameDefinition& definition,
                                                           int networkLayer);
std::span<const int> NetworkChoiceButtons();
std::span<const int> TransportChoiceButtons();

// The placement file's record: the 44-byte little-endian image of a window placement.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/types.h"

constexpr std::size_t kPlacementRecordSize = 44;

// Decodes the first 44 bytes. False, with the record untouched, when fewer bytes were read: a
// partial record is never applied, since the rest of it would be unknown.
bool DecodePlacement(const std::uint8_t* bytes, std::size_t size, PlacementRecord* record);
// The 44 bytes of a record, as the file holds them.
void EncodePlacement(const PlacementRecord& record, std::uint8_t out[kPlacementRecordSize]);
// The record as it is applied: as stored, but for its length, which is set to its size.
PlacementRecord RecordToApply(const PlacementRecord& stored);

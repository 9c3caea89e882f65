// The detail layers of a detailing run: solids left on earlier detail layers go back to layer
// "0", each result-table row's first solid (and, when asked, its internal objects) moves onto
// a layer named by the prefix and the row's number, and the layers' flags for new viewports
// are switched so that each new viewport shows only its row's layer. CAD calls that fail are
// skipped one by one.
#pragma once

#include <string>

#include "host/component.h"
#include "platform/cad/types.h"

namespace velmora {

// Puts every model object on a layer whose name starts with Prefix back on layer "0". An
// empty Prefix names no detail layer and does nothing.
void ResetDetailLayers(Component& c, const std::string& Prefix);
// Makes and fills the detail layers for the rows of the result table.
void PrepareDetailLayers(Component& c, const std::string& Prefix);
// Moves the model objects on layers starting with InnerLayer that cross the plan rectangle of
// MinPt..MaxPt and whose height centre lies within MinPt z..MaxPt z onto DetailLayer.
void MoveInternalObjectsToLayer(Component& c, const cad::Point3& MinPt, const cad::Point3& MaxPt,
                                const std::string& InnerLayer, const std::string& DetailLayer);
// Makes sure the layer exists, thaws and unlocks it and makes it the active layer (a layer
// that is off stays off).
void MakeLayerCurrent(Component& c, const std::string& LayerName);
// Every layer frozen, respectively not frozen, in viewports created from now on.
void FreezeAllLayersInNewViewports(Component& c);
void ThawAllLayersInNewViewports(Component& c);

// The layer-name pattern of a selection filter that matches the names starting with `prefix`:
// the prefix with every wild-card character escaped, followed by "*".
std::string LayerPrefixPattern(const std::string& prefix);

}  // namespace velmora

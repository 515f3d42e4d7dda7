/*
 * Bundles references into the hub, which must outlive the context.
 */
#include "model/Codec.h"

#include "model/CloneManager.h"

CodecContext MakeCodecContext(CCloneManager& hub) {
    return CodecContext{*hub.radioData->GetRoot(), *hub.eeprom, hub.model->GetModel(), *hub.defaults};
}

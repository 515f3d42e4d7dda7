#pragma once
#include "clone/core/CloneFileConverter.h"
#include "model/CloneManager.h"
#include "model/MemoryImage.h"

#include <string>

// The hub's clone-file manager: the converter working on a scratch image, so that a caller's image
// changes only when a whole file was read without fault.
class CCloneFileIoManager : public CCloneManagerObject, public CCloneFileConverter {
public:
    CCloneFileIoManager();

    // Back to the converter's defaults.
    int Initialize() override;

    // Writes the given ranges of image to path. Model code and revision come from the model manager.
    virtual std::string& SaveImage(std::string& status, const std::string& path,
                                   std::span<const CloneAddressRange> ranges, CMemoryImage& image);
    // Reads path into image; image is changed only when the status is "OK".
    virtual std::string& LoadImage(std::string& status, const std::string& path, CMemoryImage& image);
    // LoadImage that also refuses a file which leaves out any address of ranges ("NOT_ENOUGH_DATA"): the
    // addresses a file does not name would keep the bytes of whatever the image held before.
    std::string& LoadCoveringImage(std::string& status, const std::string& path, CMemoryImage& image,
                                   std::span<const CloneAddressRange> ranges);
    // LoadCoveringImage of every address of the image: what a clone read brings must not mix the
    // transceiver's bytes with the document's.
    std::string& LoadWholeImage(std::string& status, const std::string& path, CMemoryImage& image);
    // Files are partial unless LoadCoveringImage asks for ranges.
    bool IsImageComplete() const override { return Covered(required_); }

    // The image hooks work on the scratch image.
    bool IsValidAddress(uint32_t address) const override { return scratch_.IsValidAddress(address); }
    int ReadImageByte(uint32_t address) const override { return scratch_.GetByte(address); }
    void WriteImageByte(uint32_t address, int value) override { scratch_.SetByte(address, value); }
    void BackupImage() override { scratchBackup_.CopyFrom(scratch_); }
    void RestoreImage() override { scratch_.CopyFrom(scratchBackup_); }

    const CMemoryImage& GetScratchImage() const { return scratch_; }

protected:
    // Model code and revision := the code and sub-code of the model manager's model information.
    void TakeModelIdentity();

private:
    CMemoryImage scratch_;
    CMemoryImage scratchBackup_;
    // The ranges the read under way must cover, while LoadCoveringImage runs; none otherwise.
    std::span<const CloneAddressRange> required_;
};

// The RD-T7ZR's clone-file manager: code 0x2336, revision 0x0100, 12,288 bytes in 768 lines of 16.
class CT7ZRCloneFileIoManager : public CCloneFileIoManager {
public:
    int Initialize() override;
    // Comment1 followed by Comment2 of "CommonSet.Common1", at most 32 characters; empty before the
    // manager is attached.
    std::string GetComment() const override;

    // Saving first runs the normalisation pass on the document's image.
    std::string& SaveImage(std::string& status, const std::string& path,
                           std::span<const CloneAddressRange> ranges, CMemoryImage& image) override;
    std::string& LoadImage(std::string& status, const std::string& path, CMemoryImage& image) override;

    // A file goes into the document's image, and the document's image into the transfer file of a
    // clone write (from 0x0080, or from 0x0000 in maker-reserved mode). Each returns the status word.
    std::string ImportFile(const std::string& path);
    // The transfer file of a clone read: ImportFile of a file that holds the whole image, else
    // "NOT_ENOUGH_DATA" and the document's image stays as it was.
    std::string ImportWholeImage(const std::string& path);
    std::string ExportFile(const std::string& path);
};

// The hub's clone-file manager, or null when its file slot holds another kind of manager.
CCloneFileIoManager* GetCloneFileIoManager(CCloneManager* hub);

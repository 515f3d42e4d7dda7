#pragma once
#include "model/CloneManager.h"
#include "model/MemoryImage.h"

#include <string>

// The user password and dealer passcode that a default image carries. They come from the per-user
// settings; a value that is not 4 (6) hexadecimal digits falls back to the built-in default.
class IPasswordProvider {
public:
    virtual ~IPasswordProvider() = default;
    virtual std::string UserPassword() const = 0;  // 4 hexadecimal digits
    virtual std::string DealerPasscode() const = 0; // 6 hexadecimal digits
};

inline constexpr const char* kDefaultUserPassword = "2801";
inline constexpr const char* kDefaultDealerPasscode = "535349";

// The factory image of an edition (0 LMR, 1 PMR), made from its description.
CMemoryImage BuildT7ZRDefaultImage(int edition, const std::string& userPassword = kDefaultUserPassword,
                                   const std::string& dealerPasscode = kDefaultDealerPasscode);

class CT7ZRDefaultDataManager : public CDefaultDataManager {
public:
    // Without a provider the built-in password and passcode are used.
    explicit CT7ZRDefaultDataManager(const IPasswordProvider* passwords = nullptr);

    int RestoreByte(int model, uint32_t address) override;
    int RestoreBit(int model, uint32_t address, int bit) override;
    int RestoreRange(int model, uint32_t address, uint32_t length) override;
    int RestoreAll(int model, int ignored = 0) override;
    // The PMR image for 1, the LMR image otherwise.
    const CMemoryImage& GetDefaultImage(int model) const;

private:
    int Resolve(int model) const;
    CMemoryImage images_[2];
};

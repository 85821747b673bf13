// The shop's state and events, the catalog with its fallback reader, and the account gate.
#include "account/shop/token_shop_manager.h"

#include <charconv>
#include <cstdint>
#include <memory>

#include <nlohmann/json.hpp>

#include "account/log_safe/log_safe.h"
#include "account/network/network_manager.h"
#include "account/progress_link/server_progress.h"
#include "account/session/api_headers.h"
#include "account/session/auth_session.h"
#include "account/session/json_fields.h"
#include "account/shop/token_shop_state.h"
#include "engine/core/startup_stages.h"
#include "engine/log/debug.h"
#include "engine/platform/platform_services.h"

namespace Virelo {
namespace {

const Engine::StartupHookRegistration resetAtStart(Engine::StartupStage::Earliest,
                                                   "TokenShopManager.ResetStatics",
                                                   [] { TokenShopManager::ResetStatics(); });

std::string_view Trim(std::string_view text) {
    const auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view StripAll(std::string_view text, std::string_view characters) {
    while (!text.empty() && characters.find(text.front()) != std::string_view::npos)
        text.remove_prefix(1);
    while (!text.empty() && characters.find(text.back()) != std::string_view::npos)
        text.remove_suffix(1);
    return text;
}

std::optional<int> ParsePrice(std::string_view digits) {
    int price = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), price);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return price;
}

// Lives in a catalog load's frame: a load whose host went away mid-way must not leave the shop loading
// for ever, or no later Init would load again.
struct EndLoading {
    EndLoading() = default;
    EndLoading(const EndLoading&) = delete;
    EndLoading& operator=(const EndLoading&) = delete;
    ~EndLoading() { TokenShopState::Get().loading = false; }
};

std::string ValueText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return "";
    return value.dump();
}

}  // namespace

namespace TokenShopState {

State& Get() {
    static State state;
    return state;
}

bool StillCurrent(const std::string& accountId) {
    const NetworkManager* manager = NetworkManager::Instance();
    return manager != nullptr && manager->IsLoggedIn() && !manager->IsGuest() &&
           manager->IsCurrentAccount(accountId);
}

}  // namespace TokenShopState

using TokenShopState::Get;

Engine::Event<>& TokenShopManager::OnShopInitialized() {
    static Engine::Event<> event;
    return event;
}
Engine::Event<ProductKeyType>& TokenShopManager::OnPurchaseSuccess() {
    static Engine::Event<ProductKeyType> event;
    return event;
}
Engine::Event<ProductKeyType, const std::string&>& TokenShopManager::OnPurchaseFailed() {
    static Engine::Event<ProductKeyType, const std::string&> event;
    return event;
}
Engine::Event<int>& TokenShopManager::OnRedeemSuccess() {
    static Engine::Event<int> event;
    return event;
}
Engine::Event<const std::string&>& TokenShopManager::OnRedeemFailed() {
    static Engine::Event<const std::string&> event;
    return event;
}
Engine::Event<int>& TokenShopManager::OnRedeemPending() {
    static Engine::Event<int> event;
    return event;
}
Engine::Event<int, int>& TokenShopManager::OnTransferSuccess() {
    static Engine::Event<int, int> event;
    return event;
}
Engine::Event<const std::string&>& TokenShopManager::OnTransferFailed() {
    static Engine::Event<const std::string&> event;
    return event;
}

void TokenShopManager::Init(Engine::Component* host) {
    TokenShopState::State& state = Get();
    if (state.initialized || state.loading) return;
    if (host == nullptr) {
        Engine::Debug::LogError("[TokenShopManager] Init without a host");
        return;
    }
    state.host = Engine::Ref<Engine::Component>(host);
    state.loading = true;
    host->StartRoutine(InitRoutine());
}

Engine::Component* TokenShopManager::Host() {
    return Get().host.Get();
}

bool TokenShopManager::IsInitialized() {
    return Get().initialized;
}

bool TokenShopManager::IsLoading() {
    return Get().loading;
}

const std::optional<std::string>& TokenShopManager::CatalogVersion() {
    return Get().catalogVersion;
}

Engine::Routine TokenShopManager::InitRoutine() {
    const EndLoading endLoading;
    co_await LoadCatalogRoutine();
    TokenShopState::State& state = Get();
    state.initialized = !state.products.empty();
    state.loading = false;
    OnShopInitialized().Raise();
    Engine::Debug::Logf("[TokenShopManager] Initialized with {0} products", state.products.size());
}

Engine::Routine TokenShopManager::RefreshCatalog() {
    if (Get().loading) co_return;
    Get().loading = true;
    const EndLoading endLoading;
    co_await LoadCatalogRoutine();
    TokenShopState::State& state = Get();
    state.initialized = !state.products.empty();
    state.loading = false;
    OnShopInitialized().Raise();
}

Engine::Routine TokenShopManager::LoadCatalogRoutine() {
    auto request = std::make_shared<Engine::HttpRequest>("GET", AuthSession::BackendUrl(kCatalogPath));
    request->timeoutSeconds = kCatalogTimeoutSeconds;
    // Before any login there is no bearer and the catalog is asked for without one.
    ApiHeaders::ApplyHeaders(*request, true);
    Engine::PlatformServices::Http().Send(request);
    co_await request;
    if (!request->Succeeded()) {
        Engine::Debug::LogError("[TokenShopManager] Catalog request failed: " +
                                LogSafe::Text(request->Error()));
        co_return;
    }
    const std::string body = request->ResponseBody();
    request.reset();
    Engine::Debug::Log("[TokenShopManager] Raw response: " + LogSafe::Body(body));
    ApplyCatalogBody(body);
}

void TokenShopManager::ApplyCatalogBody(const std::string& body) {
    Get().catalogVersion = FindCatalogVersion(body);
    if (!ReadCatalog(body)) ParseCatalogFallback(body);
}

bool TokenShopManager::ReadCatalog(const std::string& body) {
    nlohmann::json object = nlohmann::json::parse(body, nullptr, false);
    if (object.is_discarded()) {
        Engine::Debug::LogError("[TokenShopManager] JSON parsing error: the body is not JSON");
        return false;
    }
    const auto data = object.is_object() ? object.find("data") : object.end();
    if (!object.is_object() || data == object.end() || !data->is_object()) {
        Engine::Debug::LogError("[TokenShopManager] Invalid response format - data is null");
        return false;
    }
    bool loaded = false;
    for (const auto& [name, value] : data->items()) {
        const std::optional<ProductKeyType> key = ProductKeyTypeFromName(name);
        if (!key) {
            Engine::Debug::LogWarning("[TokenShopManager] Could not parse ProductKeyType: " +
                                      LogSafe::Text(name));
            continue;
        }
        const std::string text = ValueText(value);
        const std::string digits = ExtractDigits(text);
        const std::optional<int> price = ParsePrice(digits);
        if (!price) {
            Engine::Debug::LogWarningf("[TokenShopManager] Invalid price for {0}: {1} -> {2}",
                                       ProductKeyTypeName(*key), LogSafe::Text(text), LogSafe::Text(digits));
            continue;
        }
        SetPrice(*key, *price);
        Engine::Debug::Logf("[TokenShopManager] Loaded product: {0} = {1}", ProductKeyTypeName(*key), *price);
        loaded = true;
    }
    return loaded;
}

void TokenShopManager::ParseCatalogFallback(const std::string& body) {
    Engine::Debug::Log("[TokenShopManager] Using fallback JSON parsing");
    const std::size_t found = body.find("\"data\"");
    const std::size_t last = body.rfind('}');
    if (found == std::string::npos || last == std::string::npos) return;
    const std::size_t start = found + 6;
    if (start <= 6 || start >= last) return;
    std::string_view s = Trim(std::string_view(body).substr(start, last - start));
    if (!s.empty() && s.front() == ':') s = Trim(s.substr(1));
    if (s.empty() || s.front() != '{') return;
    s = StripAll(Trim(s), "{}");
    std::size_t pieceStart = 0;
    while (pieceStart <= s.size()) {
        const std::size_t comma = s.find(',', pieceStart);
        const std::string_view piece = s.substr(
            pieceStart, comma == std::string_view::npos ? std::string_view::npos : comma - pieceStart);
        pieceStart = comma == std::string_view::npos ? s.size() + 1 : comma + 1;
        const std::size_t colon = piece.find(':');
        if (colon == std::string_view::npos || piece.find(':', colon + 1) != std::string_view::npos) continue;
        const std::string_view name = StripAll(Trim(piece.substr(0, colon)), "\" ");
        const std::string_view value = StripAll(Trim(piece.substr(colon + 1)), "\" ");
        const std::optional<ProductKeyType> key = ProductKeyTypeFromName(name);
        if (!key) continue;
        const std::string digits = ExtractDigits(value);
        if (const std::optional<int> price = ParsePrice(digits)) {
            SetPrice(*key, *price);
            Engine::Debug::Logf("[TokenShopManager] Fallback loaded: {0} = {1} MIRT",
                                ProductKeyTypeName(*key), *price);
        } else {
            Engine::Debug::LogWarning("[TokenShopManager] Fallback: Could not parse price for " +
                                      std::string(name) + ": " + LogSafe::Text(value) + " -> " +
                                      LogSafe::Text(digits));
        }
    }
}

std::string TokenShopManager::ExtractDigits(std::string_view text) {
    const std::size_t first = text.find_first_of("0123456789");
    if (first == std::string_view::npos) return "0";
    const std::size_t end = text.find_first_not_of("0123456789", first);
    return std::string(
        text.substr(first, end == std::string_view::npos ? std::string_view::npos : end - first));
}

std::optional<std::string> TokenShopManager::FindCatalogVersion(std::string_view body) {
    constexpr std::string_view kKey = "\"catalogVersion\"";
    const auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    for (std::size_t at = body.find(kKey); at != std::string_view::npos; at = body.find(kKey, at + 1)) {
        std::size_t i = at + kKey.size();
        while (i < body.size() && isSpace(body[i]))
            ++i;
        if (i >= body.size() || body[i] != ':') continue;
        ++i;
        while (i < body.size() && isSpace(body[i]))
            ++i;
        if (i < body.size() && body[i] == '"') ++i;
        const std::size_t start = i;
        while (i < body.size() && body[i] != '"' && body[i] != ',' && body[i] != '}' && !isSpace(body[i]))
            ++i;
        if (i > start) return std::string(body.substr(start, i - start));
    }
    return std::nullopt;
}

bool TokenShopManager::HasKey(std::string_view body, std::string_view key) {
    return JsonFields::HasKey(body, key);
}

const ProductData* TokenShopManager::GetProduct(ProductKeyType key) {
    const auto& products = Get().products;
    const auto it = products.find(key);
    return it == products.end() ? nullptr : &it->second;
}

int TokenShopManager::GetPrice(ProductKeyType key) {
    const auto& prices = Get().prices;
    const auto it = prices.find(key);
    return it == prices.end() ? 0 : it->second;
}

std::string TokenShopManager::PriceText(ProductKeyType key) {
    const int price = GetPrice(key);
    return price > 0 ? std::to_string(price) + " MIRT" : "N/A";
}

void TokenShopManager::SetPrice(ProductKeyType key, int price) {
    ProductData product(ProductType::Consumable);
    product.SetTokenPrice(Decimal{price, 0});
    product.SetCurrencyCode("");
    TokenShopState::State& state = Get();
    state.products.insert_or_assign(key, product);
    state.prices.insert_or_assign(key, price);
}

int TokenShopManager::PackCash(ProductKeyType key) {
    switch (key) {
        case ProductKeyType::GoldSmall:
            return 150;
        case ProductKeyType::GoldMedium:
            return 450;
        case ProductKeyType::GoldBig:
            return 1000;
        default:
            return 0;
    }
}

bool TokenShopManager::CheckAccount(const std::string& accountId, std::string& message) {
    const NetworkManager* manager = NetworkManager::Instance();
    if (manager == nullptr || !manager->IsLoggedIn() || manager->IsGuest()) {
        message = kLoginRequired;
        return false;
    }
    if (!manager->IsCurrentAccount(accountId)) {
        Engine::Debug::LogError("[TokenShopManager] accountId doesn't match the logged-in account");
        message = kInvalidAccount;
        return false;
    }
    if (!ServerProgress::IsReady()) {
        message = kStillLoading;
        return false;
    }
    message.clear();
    return true;
}

void TokenShopManager::ResetStatics() {
    Get() = TokenShopState::State{};
    OnShopInitialized().Clear();
    OnPurchaseSuccess().Clear();
    OnPurchaseFailed().Clear();
    OnRedeemSuccess().Clear();
    OnRedeemFailed().Clear();
    OnRedeemPending().Clear();
    OnTransferSuccess().Clear();
    OnTransferFailed().Clear();
}

}  // namespace Virelo

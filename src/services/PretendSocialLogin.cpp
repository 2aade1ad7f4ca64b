/*
 * Asks the player on a StandInSheet and, once that is confirmed while online, takes the secret
 * from the identity file as the access token. AccessToken gives what the last granted login
 * stored, and is empty until there is one.
 */
#include "services/PretendSocialLogin.h"

#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Registry.h"
#include "services/StandInSheet.h"

namespace Services {

using namespace Platform;

void PretendSocialLogin::LogIn(std::function<void(const SocialLoginResult&)> reply) {
    StandInSheet::Ask({"Pretend Login", "icons/link", "Link this game to your identity?",
                       "This stands in for a social network, and reaches none. Your identity is the file "
                       "\"social-identity\" beside the settings: copy it to be the same player elsewhere.",
                       "Confirm"},
                      [this, reply](bool confirmed) {
                          if (!confirmed) return reply({"", "The login was cancelled.", "cancelled"});
                          if (Get<Device>().Network() == Reachability::None)
                              return reply({"", "No connection.", "offline"});
                          // The token changes only here, so a cancelled or offline attempt leaves
                          // an earlier one in force.
                          mToken = Files::KeptSecret(mIdentityFile);
                          reply({mToken, "", "granted"});
                      });
}

}  // namespace Services

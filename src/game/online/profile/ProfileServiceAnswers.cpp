/*
 * Maps the JSON field names of the profile service's answers to struct members, which lets
 * JsonReader fill the structs that UserProfileManager asks for.
 */
#include "game/online/profile/ProfileServiceAnswers.h"

namespace Halberd {

void DeviceRegisterJsonDevice::Describe(TypeBuilder<DeviceRegisterJsonDevice>& type)
{
    // Neither field below is the error or the reason that UserProfileManager::Register also reads
    // from a device.
    DescribeError(type);
    type.Field("federated_id", &DeviceRegisterJsonDevice::federatedId);
    type.Field("qorvmobi_access_token", &DeviceRegisterJsonDevice::accessToken);
}

void DeviceRegisterJsonRoot::Describe(TypeBuilder<DeviceRegisterJsonRoot>& type)
{
    DescribeError(type);
    type.Field("device", &DeviceRegisterJsonRoot::device);
}

void MailboxGetJson::Describe(TypeBuilder<MailboxGetJson>& type)
{
    type.Field("message_id", &MailboxGetJson::messageId);
}

void MailboxReadJson::Describe(TypeBuilder<MailboxReadJson>& type)
{
    type.Field("from_fedid", &MailboxReadJson::fromFedid);
    type.Field("from_source", &MailboxReadJson::fromSource);
    type.Field("title", &MailboxReadJson::title);
    type.Field("message", &MailboxReadJson::message);
}

} // namespace Halberd

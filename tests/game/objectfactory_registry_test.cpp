#include "objectfactory.h"
#include "weapon/abstractweapon.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

namespace {

TEST(ObjectFactoryRegistry, EveryShotNameMakesItsOwnClass)
{
    ObjectFactory* factory = ObjectFactory::instance();
    const std::pair<const char*, const char*> rows[] = {
        {"shot7", "Shot7"},
        {"shot8", "Shot8"},
        {"plasma-division", "PlasmaDivision"},
        {"gear-wheel-weapon", "GearWheelWeapon"},
    };
    for (const auto& [name, className] : rows) {
        const ObjectFactory::MakeShot make = factory->findShot(name);
        ASSERT_NE(make, nullptr) << name;
        const std::unique_ptr<AbstractWeapon> first(make());
        const std::unique_ptr<AbstractWeapon> second(make());
        EXPECT_EQ(first->getClassName(), className) << name;
        EXPECT_NE(first.get(), second.get());
    }
    ObjectFactory::destroy();
}

TEST(ObjectFactoryRegistry, NamesAreExact)
{
    ObjectFactory* factory = ObjectFactory::instance();
    for (const char* name : {"Shot7", "shot-7", "SHOT8", "gear-wheel", ""})
        EXPECT_EQ(factory->findShot(name), nullptr) << name;
    ObjectFactory::destroy();
}

}  // namespace

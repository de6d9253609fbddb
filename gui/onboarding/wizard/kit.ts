// The UI-kit pieces the wizard uses, in one place.
export { Avatar, BrandIcon, BrandLockup, cn } from "../../core/ui";

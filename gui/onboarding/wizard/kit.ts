// The UI-kit pieces the wizard uses, in one place.
export { Avatar, BrandIcon, BrandLockup, mergeClassNames } from "../../core/ui";

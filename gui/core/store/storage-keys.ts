// The browser-storage keys and the window event that the wizard, the shell and the store share.

/** Set when onboarding finished; the shell forgets it when the project turns out not set up. */
export const ONBOARDED_KEY = "zelk:onboarded";
/** Dispatched on the window when a project was set up and opened. */
export const ONBOARDED_EVENT = "zelk:onboarded";
/** The owner's avatar choice, as JSON. */
export const OWNER_AVATAR_KEY = "zelk:owner-avatar";

// Types of the freshness check of the native build's page (built-page.mjs).

export function newestSourceChange(guiDir: string): number;
export function freshNativePageBuild(guiDir: string, buildDir: string): string | null;

/*
 * Synthesises each sound, encodes it as wave data in memory and hands the bytes to the writer,
 * which records a failed file and lets the rest go on.
 */
#include "GameSounds.h"

#include "AssetWriter.h"
#include "ExplosionSounds.h"
#include "GunSounds.h"
#include "WavWriter.h"
#include "YorbCalls.h"

void GameSounds::write(AssetWriter& writer)
{
    for (int n = 1; n <= YorbCalls::Count; ++n)
        writer.bytes(QStringLiteral("Sounds/Yorb%1.wav").arg(n), WavWriter::encode(YorbCalls::call(n)));
    // Counts from 1 because boom subtracts one to reach its recipe.
    for (int n = 1; n <= ExplosionSounds::Count; ++n)
        writer.bytes(QStringLiteral("Sounds/Explosion%1.wav").arg(n), WavWriter::encode(ExplosionSounds::boom(n)));
    writer.bytes(QStringLiteral("Sounds/GUN_Fire.wav"), WavWriter::encode(GunSounds::fire()));
    writer.bytes(QStringLiteral("Sounds/GUN_Cock.wav"), WavWriter::encode(GunSounds::cock()));
    writer.bytes(QStringLiteral("Sounds/GUN_Empty.wav"), WavWriter::encode(GunSounds::empty()));
}
